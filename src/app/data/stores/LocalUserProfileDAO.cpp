#include "app/data/stores/LocalUserProfileDAO.h"

#include "app/data/stores/OfflineCredential.h"
#include "app/data/stores/StoredForms.h"

namespace velmora {
namespace {

QString savedPasswordItem(const LocalUserProfile& profile)
{
    return "SavedPassword-" + QString::number(profile.user->id);
}

/// Without a keyring the password stays in memory: a key file beside it would let anyone who can read the folder
/// read it back. The offline sign-in needs only the salted hash.
void encryptSavedPassword(const LocalUserProfile& profile)
{
    EncryptedStore& secrets = EncryptedLocalStore::getInstance();
    if (profile.savedPassword.isEmpty() || !secrets.isKeyInKeyring())
        secrets.removeItem(savedPasswordItem(profile));
    else
        secrets.setItem(savedPasswordItem(profile), profile.savedPassword.toUtf8());
}

} // namespace

LocalUserProfileDAO::LocalUserProfileDAO()
{
    load();
}

void LocalUserProfileDAO::load()
{
    setValues(_store.get<Values>("values"));
    if (!EncryptedLocalStore::getInstance().isKeyInKeyring())
        return;
    for (const auto& profile : values())
        if (const auto password = EncryptedLocalStore::getInstance().getItem(savedPasswordItem(*profile)))
            profile->savedPassword = QString::fromUtf8(*password);
}

void LocalUserProfileDAO::save()
{
    std::vector<LocalUserProfile> withoutSecrets;
    for (const auto& profile : values()) {
        profile->user->password = OfflineCredential::derived(profile->user->password);
        encryptSavedPassword(*profile);
        withoutSecrets.emplace_back(*profile).savedPassword = "";
    }
    _store.set("values", withoutSecrets);
    _store.flush();
}

} // namespace velmora
