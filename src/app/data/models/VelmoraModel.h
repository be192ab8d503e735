#pragma once

#include "app/data/records/catalog/LessonCatalog.h"
#include "app/data/records/users/User.h"
#include "app/data/records/users/UserBillingProfile.h"
#include "app/data/stores/LessonCollection.h"
#include "platform/framework/EventBus.h"

namespace velmora {

/// Who is signed in, and how. Signing out changes nothing here; the next sign-in replaces it all.
class VelmoraModel {
public:
    explicit VelmoraModel(EventBus& bus) : _bus(bus) {}

    void signInOnline(ApiSession session, std::shared_ptr<User> user, LessonCatalog catalog);
    /// Also forgets the session, which may be another user's.
    void signInOffline(std::shared_ptr<User> user, LessonCatalog catalog);

    bool offlineMode() const { return _offlineMode; }
    void setOfflineMode(bool offline);

    const std::vector<UserBillingProfile>& billingProfiles() const { return _billingProfiles; }
    void setBillingProfiles(std::vector<UserBillingProfile> profiles);

    /// Null until the first sign-in.
    std::shared_ptr<User> currentUser;
    std::optional<ApiSession> currentSession;
    LessonCatalog currentCatalog;
    LessonCollection loadedLessons;

private:
    EventBus& _bus;
    bool _offlineMode = false;
    std::vector<UserBillingProfile> _billingProfiles;
};

} // namespace velmora
