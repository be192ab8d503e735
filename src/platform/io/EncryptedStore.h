#pragma once

#include "platform/io/ObjectStore.h"

#include <QDir>

namespace velmora {

/// Gives the cipher key that a keyring holds, making one on first use; none when no keyring answers.
using Keyring = std::function<std::optional<QByteArray>()>;

/// The desktop's keyring. Waits for it in an event loop that holds user input back.
std::optional<QByteArray> desktopKeyring();

/// Secret byte items kept across runs, under a random key that lives in the keyring or else in an owner-only file.
/// Each of the two keys has a file of items of its own, so a keyring that is locked for one run loses nothing.
class EncryptedStore {
public:
    EncryptedStore(const QDir& folder, const Keyring& keyring, const ProblemHandler& onProblem);

    /// None for an item that is missing or was tampered with.
    std::optional<QByteArray> getItem(const QString& name) const;
    void setItem(const QString& name, const QByteArray& contents);
    void removeItem(const QString& name);

    /// Whether the key is in a keyring. A key in a file beside the items guards them only from other users.
    bool isKeyInKeyring() const { return _vault.inKeyring; }

private:
    struct Vault {
        QByteArray key;
        ObjectStore items;
        bool inKeyring = false;
    };

    static Vault openVault(const QDir& folder, const Keyring& keyring, const ProblemHandler& onProblem);

    Vault _vault;
};

} // namespace velmora
