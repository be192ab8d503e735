/*
 * Keeps byte items in a JSON file, each sealed under one key that comes either from the desktop's
 * keyring or from a key file in the same folder. `open` decides whether to ask the keyring, waits
 * no longer than the patience, and builds the store with whatever key came. From then on it works
 * through one vault, a key paired with its own items file; a lasting item goes to the key file's
 * vault too.
 */
#include "platform/io/EncryptedStore.h"

#include "platform/io/Crypto.h"
#include "platform/io/Files.h"

#include <qt6keychain/keychain.h>

namespace velmora {
namespace {

using KeyAnswer = std::optional<QByteArray>;

constexpr QLatin1String KEYRING_SERVICE("Velmora");
constexpr QLatin1String KEYRING_ENTRY("local-store-key");

struct JobAnswer {
    QKeychain::Error error = QKeychain::NoBackendAvailable;
    QByteArray key;
};

/// The job deletes itself once it has told its answer.
Promise<JobAnswer> run(QKeychain::Job* job)
{
    const Deferred<JobAnswer> answer;
    // Connected before the start so that no answer is missed, and with the job as context, so the
    // handler goes when the job does.
    QObject::connect(job, &QKeychain::Job::finished, job, [answer, job] {
        JobAnswer told{job->error()};
        if (const auto* reading = qobject_cast<QKeychain::ReadPasswordJob*>(job))
            told.key = QByteArray::fromHex(reading->textData().toLatin1());
        answer.resolve(told);
    });
    job->setKey(KEYRING_ENTRY);
    job->start();
    return answer.promise();
}

/// The keyring's answer, or none once it has been silent for the patience. A late answer is not heard.
Promise<KeyAnswer> withinPatience(const Promise<KeyAnswer>& asked)
{
    if (!asked.isPending())
        return asked.otherwise([] { return KeyAnswer(); });
    const Deferred<KeyAnswer> answer;
    auto patience = std::make_shared<Connection>(
        Clock::current().after(EncryptedStore::KEYRING_PATIENCE, [answer] { answer.resolve(std::nullopt); }));
    asked.then([answer](const KeyAnswer& key) { answer.resolve(key); })
        .otherwise([answer] { answer.resolve(std::nullopt); })
        .always([patience] { patience->end(); });
    return answer.promise();
}

QByteArray keyFromFile(const QString& path, const ProblemHandler& onProblem)
{
    ObjectStore file(path, onProblem);
    QByteArray key = QByteArray::fromHex(file.get<QString>("key").toLatin1());
    // A missing file or key decodes to 0 bytes rather than 32, so a new key is made. It is written
    // at once, because items sealed under it can be read in a later run only with the same key.
    if (key.size() != CIPHER_KEY_BYTES) {
        key = randomBytes(CIPHER_KEY_BYTES);
        file.set("key", QString(key.toHex()));
        file.flush();
    }
    return key;
}

QString keyringItemsPath(const QDir& folder)
{
    return folder.filePath("KeyringItems.json");
}

QString keyFilePath(const QDir& folder)
{
    return folder.filePath("Key.json");
}

} // namespace

Promise<KeyAnswer> desktopKeyring()
{
    return run(new QKeychain::ReadPasswordJob(KEYRING_SERVICE)).then([](const JobAnswer& stored) {
        if (stored.error == QKeychain::NoError && stored.key.size() == CIPHER_KEY_BYTES)
            return Promise<KeyAnswer>::resolved(stored.key);
        // Only a keyring that says it has no entry gets a new key. Any other error, or an entry of
        // the wrong length, ends in none here, so a key that may still be in use is not
        // overwritten.
        if (stored.error != QKeychain::EntryNotFound)
            return Promise<KeyAnswer>::resolved(std::nullopt);

        const QByteArray key = randomBytes(CIPHER_KEY_BYTES);
        auto* writing = new QKeychain::WritePasswordJob(KEYRING_SERVICE);
        writing->setTextData(key.toHex());
        // The key counts only once the keyring has taken it; otherwise items would be sealed under
        // a key that no later run could get back.
        return run(writing).then([key](const JobAnswer& written) {
            return written.error == QKeychain::NoError ? KeyAnswer(key) : std::nullopt;
        });
    });
}

Promise<std::shared_ptr<EncryptedStore>> EncryptedStore::open(const QDir& folder, const Keyring& keyring,
                                                              const ProblemHandler& onProblem)
{
    // An installation that began without a keyring stays with its key file.
    const bool asksKeyring =
        keyring && (QFile::exists(keyringItemsPath(folder)) || !QFile::exists(keyFilePath(folder)));
    return withinPatience(asksKeyring ? keyring() : Promise<KeyAnswer>::resolved(std::nullopt))
        .then([folder, onProblem](const KeyAnswer& key) {
            return std::make_shared<EncryptedStore>(folder, key, onProblem);
        });
}

// The key file is neither read nor created here when a keyring key is given. `fileVault` reads
// `_folder` and `_onProblem`, so both must stay declared before `_vault`.
EncryptedStore::EncryptedStore(const QDir& folder, const std::optional<QByteArray>& keyringKey,
                               const ProblemHandler& onProblem)
    : _folder(folder), _onProblem(onProblem),
      _vault(keyringKey ? Vault{*keyringKey, ObjectStore(keyringItemsPath(folder), onProblem), true} : fileVault())
{}

EncryptedStore::Vault EncryptedStore::fileVault() const
{
    return {keyFromFile(keyFilePath(_folder), _onProblem), ObjectStore(_folder.filePath("Items.json"), _onProblem)};
}

std::optional<QByteArray> EncryptedStore::Vault::get(const QString& name) const
{
    // The name is the label, so a sealed text copied under another name does not decrypt.
    return decrypt(key, name.toUtf8(), QByteArray::fromBase64(items.get<QString>(name).toLatin1()));
}

void EncryptedStore::Vault::set(const QString& name, const QByteArray& contents)
{
    // Unchanged contents are neither sealed nor written again. A missing item is none, which
    // differs even from empty contents, so an empty item is stored all the same.
    if (get(name) == contents)
        return;
    items.set(name, QString(encrypt(key, name.toUtf8(), contents).toBase64()));
    items.flush();
}

std::optional<QByteArray> EncryptedStore::getItem(const QString& name) const
{
    return _vault.get(name);
}

void EncryptedStore::setItem(const QString& name, const QByteArray& contents)
{
    _vault.set(name, contents);
}

void EncryptedStore::setLastingItem(const QString& name, const QByteArray& contents)
{
    // The keyring's file first: it is what tells a later run that this installation has a keyring.
    _vault.set(name, contents);
    if (_vault.inKeyring)
        fileVault().set(name, contents);
}

void EncryptedStore::removeItem(const QString& name)
{
    if (!_vault.items.contains(name))
        return;
    _vault.items.remove(name);
    _vault.items.flush();
}

} // namespace velmora
