#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Promise.h"
#include "platform/io/ObjectStore.h"

#include <QDir>

namespace velmora {

/// Asks a keyring for the cipher key it holds, making one on first use. The answer comes later, on the asking thread;
/// it is none when no keyring answers.
using Keyring = std::function<Promise<std::optional<QByteArray>>()>;

/// The desktop's keyring, asked without waiting: its answer arrives through the event loop.
Promise<std::optional<QByteArray>> desktopKeyring();

/// Secret byte items kept across runs, under a random key that lives in the keyring or else in an owner-only file.
/// Each of the two keys has a file of items of its own, so a keyring that is locked for one run loses nothing.
class EncryptedStore {
public:
    /// Long enough to type the keyring's password. A keyring that stays silent longer is taken as absent for the run.
    static constexpr Millis KEYRING_PATIENCE = 60s;

    /// Promises the store once the keyring has answered, at once when the installation began without a keyring.
    static Promise<std::shared_ptr<EncryptedStore>> open(const QDir& folder, const Keyring& keyring,
                                                         const ProblemHandler& onProblem);

    /// None for an item that is missing or was tampered with.
    std::optional<QByteArray> getItem(const QString& name) const;
    void setItem(const QString& name, const QByteArray& contents);
    void removeItem(const QString& name);

    /// Kept under the key file as well, so that a run whose keyring is silent reads the same. The file guards it only
    /// from other users: for what the service is told anyway, such as the installation's id, never for a password.
    void setLastingItem(const QString& name, const QByteArray& contents);

    /// Whether the key is in a keyring. A key in a file beside the items guards them only from other users.
    bool isKeyInKeyring() const { return _vault.inKeyring; }

    /// Opens the items of the keyring's key, or without one those of the key file.
    EncryptedStore(const QDir& folder, const std::optional<QByteArray>& keyringKey, const ProblemHandler& onProblem);

private:
    struct Vault {
        QByteArray key;
        ObjectStore items;
        bool inKeyring = false;

        std::optional<QByteArray> get(const QString& name) const;
        void set(const QString& name, const QByteArray& contents);
    };

    Vault fileVault() const;

    QDir _folder;
    ProblemHandler _onProblem;
    Vault _vault;
};

} // namespace velmora
