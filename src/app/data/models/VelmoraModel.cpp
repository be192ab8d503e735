/*
 * Swaps in the state of a new sign-in, and dispatches an event when the offline mode or the
 * billing profiles really change.
 */
#include "app/data/models/VelmoraModel.h"

#include "app/data/events/AccountEvents.h"
#include "app/data/events/ApplicationEvents.h"

namespace velmora {

void VelmoraModel::signInOnline(ApiSession session, std::shared_ptr<User> user, LessonCatalog catalog)
{
    currentSession = std::move(session);
    currentUser = std::move(user);
    currentCatalog = std::move(catalog);
    // Last, so that listeners to the change already find the new session, user and catalog.
    setOfflineMode(false);
}

void VelmoraModel::signInOffline(std::shared_ptr<User> user, LessonCatalog catalog)
{
    currentSession.reset();
    setOfflineMode(true);
    currentUser = std::move(user);
    currentCatalog = std::move(catalog);
}

void VelmoraModel::setOfflineMode(bool offline)
{
    if (std::exchange(_offlineMode, offline) != offline)
        _bus.dispatch(VelmoraEvent::OFFLINE_MODE_CHANGED);
}

void VelmoraModel::setBillingProfiles(std::vector<UserBillingProfile> profiles)
{
    // Compares the old list, which the exchange returns, with the new one now in the member.
    if (std::exchange(_billingProfiles, std::move(profiles)) != _billingProfiles)
        _bus.dispatch(BillingProfileEvent::PROFILES_UPDATED);
}

} // namespace velmora
