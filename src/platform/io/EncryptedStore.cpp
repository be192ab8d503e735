#include "platform/io/EncryptedStore.h"

#include "platform/io/Crypto.h"
#include "platform/io/Files.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace velmora {
namespace {

constexpr QLatin1String KEYRING_SERVICE("Velmora");
constexpr QLatin1String KEYRING_ENTRY("local-store-key");
/// Long enough to type the keyring's password.
constexpr std::chrono::seconds KEYRING_PATIENCE(60);

struct KeyringAnswer {
    QKeychain::Error error = QKeychain::NoBackendAvailable;
    QByteArray key;
};

/// The job deletes itself when it finishes, which may be long after the wait was given up.
KeyringAnswer run(QKeychain::Job* job)
{
    KeyringAnswer answer;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        answer.error = job->error();
        if (const auto* reading = qobject_cast<QKeychain::ReadPasswordJob*>(job))
            answer.key = QByteArray::fromHex(reading->textData().toLatin1());
        loop.quit();
    });
    QTimer::singleShot(KEYRING_PATIENCE, &loop, &QEventLoop::quit);
    job->setKey(KEYRING_ENTRY);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer;
}

QByteArray keyFromFile(const QString& path, const ProblemHandler& onProblem)
{
    ObjectStore file(path, onProblem);
    QByteArray key = QByteArray::fromHex(file.get<QString>("key").toLatin1());
    if (key.size() != CIPHER_KEY_BYTES) {
        key = randomBytes(CIPHER_KEY_BYTES);
        file.set("key", QString(key.toHex()));
        file.flush();
    }
    return key;
}

} // namespace

std::optional<QByteArray> desktopKeyring()
{
    const KeyringAnswer stored = run(new QKeychain::ReadPasswordJob(KEYRING_SERVICE));
    if (stored.error == QKeychain::NoError && stored.key.size() == CIPHER_KEY_BYTES)
        return stored.key;
    if (stored.error != QKeychain::EntryNotFound)
        return std::nullopt;

    const QByteArray key = randomBytes(CIPHER_KEY_BYTES);
    auto* writing = new QKeychain::WritePasswordJob(KEYRING_SERVICE);
    writing->setTextData(key.toHex());
    return run(writing).error == QKeychain::NoError ? std::optional(key) : std::nullopt;
}

EncryptedStore::EncryptedStore(const QDir& folder, const Keyring& keyring, const ProblemHandler& onProblem)
    : _vault(openVault(folder, keyring, onProblem))
{}

EncryptedStore::Vault EncryptedStore::openVault(const QDir& folder, const Keyring& keyring,
                                                const ProblemHandler& onProblem)
{
    const QString keyringItems = folder.filePath("KeyringItems.json");
    const QString keyFile = folder.filePath("Key.json");
    // An installation that began without a keyring stays with its key file.
    if (keyring && (QFile::exists(keyringItems) || !QFile::exists(keyFile)))
        if (const auto key = keyring())
            return {*key, ObjectStore(keyringItems, onProblem), true};
    return {keyFromFile(keyFile, onProblem), ObjectStore(folder.filePath("Items.json"), onProblem)};
}

std::optional<QByteArray> EncryptedStore::getItem(const QString& name) const
{
    return decrypt(_vault.key, name.toUtf8(), QByteArray::fromBase64(_vault.items.get<QString>(name).toLatin1()));
}

void EncryptedStore::setItem(const QString& name, const QByteArray& contents)
{
    if (getItem(name) == contents)
        return;
    _vault.items.set(name, QString(encrypt(_vault.key, name.toUtf8(), contents).toBase64()));
    _vault.items.flush();
}

void EncryptedStore::removeItem(const QString& name)
{
    if (!_vault.items.contains(name))
        return;
    _vault.items.remove(name);
    _vault.items.flush();
}

} // namespace velmora
