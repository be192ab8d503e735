#pragma once

#include "app/data/records/users/LocalUserProfile.h"
#include "app/data/stores/LocalStores.h"
#include "app/data/stores/SyncableCollection.h"
#include "app/data/util/Singleton.h"

namespace velmora {

class LocalUserProfileCollection : public SyncableCollection<LocalUserProfileCollection, LocalUserProfile, unsigned> {
public:
    static std::optional<unsigned> keyOf(const LocalUserProfile& profile)
    {
        return profile.user ? std::optional(profile.user->id) : std::nullopt;
    }

    Value getByUserId(unsigned userId) const { return find(userId); }
};

/// The stored profiles.
class LocalUserProfileDAO : public LocalUserProfileCollection, public Singleton<LocalUserProfileDAO> {
public:
    void load();
    /// Keeps the secrets out of the file: a user's `OfflineCredential::digestOf` becomes its derived form, in memory
    /// too, and `savedPassword` goes to the encrypted store.
    void save();

private:
    friend Singleton;
    LocalUserProfileDAO();

    ObjectStore _store = openLocalStore("UserProfiles");
};

} // namespace velmora
