#include "app/data/stores/LocalAuthService.h"

#include "app/data/service/APIError.h"
#include "app/data/stores/LocalUserProfileDAO.h"
#include "app/data/stores/OfflineCredential.h"
#include "app/data/util/Find.h"
#include "app/data/util/GUID.h"

namespace velmora {
namespace {

constexpr QLatin1String INSTALLATION_ITEM("Install");

std::shared_ptr<LocalUserProfile> findProfile(const QString& login)
{
    const auto isLogin = [lowered = login.toLower()](const QString& name) {
        return !name.isEmpty() && name.toLower() == lowered;
    };
    return findFirst(LocalUserProfileDAO::getInstance().values(), [&](const auto& profile) {
        return isLogin(profile->user->username) || isLogin(profile->user->email);
    });
}

} // namespace

const QString& LocalAuthService::computerUUID()
{
    if (_computerUUID.isEmpty()) {
        EncryptedStore& secrets = EncryptedLocalStore::getInstance();
        const auto stored = secrets.getItem(INSTALLATION_ITEM);
        _computerUUID = stored ? QString::fromUtf8(*stored) : GUID::create();
        secrets.setLastingItem(INSTALLATION_ITEM, _computerUUID.toUtf8());
    }
    return _computerUUID;
}

Promise<StartSessionReply> LocalAuthService::startSession(const QString& login, const QString& password)
{
    return Promise<StartSessionReply>::attempt([&] {
        const auto profile = findProfile(login);
        if (!profile)
            throw APIError("No Users Found", NO_USERS_FOUND);
        if (!OfflineCredential::matches(profile->user->password, password))
            throw APIError("Wrong Password", WRONG_PASSWORD);
        if (OfflineCredential::isBareDigest(profile->user->password))
            profile->save();
        return StartSessionReply{.user = profile->user,
                                 .lessonCatalog = profile->lessonCatalog.value_or(LessonCatalog())};
    });
}

} // namespace velmora
