#pragma once

#include "platform/io/EncryptedStore.h"
#include "platform/io/ObjectStore.h"

namespace velmora {

/// The store of that name in the storage directory. Its problems go to the application log.
ObjectStore openLocalStore(const QString& name);

/// The installation id and the remembered passwords. Start-up opens it before the first screen shows, and whatever
/// needs it comes after.
class EncryptedLocalStore {
public:
    /// Emptied before the first use, it keeps the store away from the desktop's keyring.
    static inline Keyring keyring = desktopKeyring;

    /// Asks the keyring on the first call only: every call promises the same opening.
    static Promise<> open();
    /// The open store. It never waits for the keyring: asked for before the keyring has answered, it throws.
    static EncryptedStore& getInstance();
    /// The next use opens it anew, as after a restart.
    static void discardInstance() { _opening.reset(); }

private:
    static inline std::optional<Promise<std::shared_ptr<EncryptedStore>>> _opening;
};

} // namespace velmora
