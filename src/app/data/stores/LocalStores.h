#pragma once

#include "app/data/util/Singleton.h"
#include "platform/io/EncryptedStore.h"
#include "platform/io/ObjectStore.h"

namespace velmora {

/// The store of that name in the storage directory. Its problems go to the application log.
ObjectStore openLocalStore(const QString& name);

/// The installation id and the remembered passwords.
class EncryptedLocalStore : public EncryptedStore, public Singleton<EncryptedLocalStore> {
public:
    /// Emptied before the first use, it keeps the store away from the desktop's keyring.
    static inline Keyring keyring = desktopKeyring;

private:
    friend Singleton;
    EncryptedLocalStore();
};

} // namespace velmora
