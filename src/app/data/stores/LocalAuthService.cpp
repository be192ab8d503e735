/*
 * Signs a user in against the profiles stored on this device and supplies the installation's id.
 * `startSession()` finds the profile first, has the password compared in the background, and then
 * goes back to the profile to renew its credential and build the reply.
 */
#include "app/data/stores/LocalAuthService.h"

#include "app/data/service/APIError.h"
#include "app/data/stores/LocalUserProfileDAO.h"
#include "app/data/stores/OfflineCredential.h"
#include "app/data/util/Find.h"
#include "app/data/util/GUID.h"
#include "platform/core/Background.h"

namespace velmora {
namespace {

constexpr QLatin1String INSTALLATION_ITEM("Install");

std::shared_ptr<LocalUserProfile> findProfile(const QString& login)
{
    const auto isLogin = [lowered = login.toLower()](const QString& name) {
        // Without the test for emptiness, an empty login would match any profile that lacks a user
        // name or an e-mail address.
        return !name.isEmpty() && name.toLower() == lowered;
    };
    return findFirst(LocalUserProfileDAO::getInstance().values(), [&](const auto& profile) {
        return isLogin(profile->user->username) || isLogin(profile->user->email);
    });
}

/// The credential to keep once `password` has been found to match it. Slow by design: run it off the window thread.
QString checkedCredential(const QString& credential, const QString& password)
{
    if (!OfflineCredential::matches(credential, password))
        throw APIError("Wrong Password", LocalAuthService::WRONG_PASSWORD);
    return OfflineCredential::derived(credential);
}

} // namespace

const QString& LocalAuthService::computerUUID()
{
    if (_computerUUID.isEmpty()) {
        EncryptedStore& secrets = EncryptedLocalStore::getInstance();
        const auto stored = secrets.getItem(INSTALLATION_ITEM);
        _computerUUID = stored ? QString::fromUtf8(*stored) : GUID::create();
        // Written even when the id was just read, so it passes through `setLastingItem()` either
        // way. The cached id keeps this to once per service object.
        secrets.setLastingItem(INSTALLATION_ITEM, _computerUUID.toUtf8());
    }
    return _computerUUID;
}

Promise<StartSessionReply> LocalAuthService::startSession(const QString& login, const QString& password)
{
    const auto profile = findProfile(login);
    if (!profile)
        return Promise<StartSessionReply>::attempt(
            []() -> StartSessionReply { throw APIError("No Users Found", NO_USERS_FOUND); });
    // A copy, taken before the background work: the worker touches no shared profile, and the
    // continuation can tell whether the profile's credential was replaced in the meantime.
    const QString credential = profile->user->password;
    return inBackground([credential, password] { return checkedCredential(credential, password); })
        .then([profile, credential](const QString& checked) {
            // A bare digest from an older run is stored in its derived form from now on, unless the profile has
            // changed meanwhile.
            if (checked != credential && profile->user->password == credential) {
                profile->user->password = checked;
                profile->save();
            }
            // A profile without a stored catalog signs in with an empty one.
            return StartSessionReply{.user = profile->user,
                                     .lessonCatalog = profile->lessonCatalog.value_or(LessonCatalog())};
        });
}

} // namespace velmora
