/*
 * Wraps OpenSSL and Qt for random bytes, digests, password hashes and sealed messages. A password
 * hash is one text that carries its scheme, iteration count and salt, so checking it needs nothing
 * else. A sealed message is nonce, cipher text and tag in a row, and the label is authenticated
 * with it but not stored, so decrypt must be given the same one. Failed library calls throw, while
 * a message that does not verify gives an empty optional.
 */
#include "platform/io/Crypto.h"

#include "platform/io/Files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace velmora {
namespace {

constexpr QLatin1String HASH_SCHEME("pbkdf2-sha256");
constexpr int ITERATIONS = 600'000;
/// A damaged count must not hang the sign-in.
constexpr int MAX_ITERATIONS = 10'000'000;
constexpr int SALT_BYTES = 16;
constexpr int HASH_BYTES = 32;
constexpr int NONCE_BYTES = 12;
constexpr int TAG_BYTES = 16;

void require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("A cryptographic operation failed");
}

const unsigned char* in(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int lengthOf(const QByteArray& bytes)
{
    return static_cast<int>(bytes.size());
}

QByteArray deriveKey(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(HASH_BYTES, '\0');
    require(PKCS5_PBKDF2_HMAC(secret.constData(), lengthOf(secret), in(salt), lengthOf(salt), iterations, EVP_sha256(),
                              HASH_BYTES, out(key)));
    return key;
}

/// One message through AES-256-GCM, in either direction.
class Cipher {
public:
    enum Direction { DECRYPT, ENCRYPT };

    Cipher(Direction direction, const QByteArray& key, const QByteArray& nonce, const QByteArray& label)
    {
        // OpenSSL takes the key as a bare pointer and would read past the end of a short one.
        require(_context && key.size() == CIPHER_KEY_BYTES);
        require(EVP_CipherInit_ex(_context.get(), EVP_aes_256_gcm(), nullptr, in(key), in(nonce), direction));
        // Without an output buffer the bytes count as authenticated data, which GCM wants before
        // the message itself.
        require(EVP_CipherUpdate(_context.get(), nullptr, &_written, in(label), lengthOf(label)));
    }

    QByteArray transform(const QByteArray& input)
    {
        // GCM does not pad, so output and input have the same length.
        QByteArray output(input.size(), '\0');
        require(EVP_CipherUpdate(_context.get(), out(output), &_written, in(input), lengthOf(input)));
        return output;
    }

    QByteArray finishWithTag()
    {
        QByteArray tag(TAG_BYTES, '\0');
        // The tag exists only once the message is finished, so transform must have run before.
        require(finish() && EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag.data()));
        return tag;
    }

    bool verify(QByteArray tag)
    {
        // When decrypting, finishing is what compares the tags, so the expected one has to be set
        // first.
        return EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()) && finish();
    }

private:
    bool finish()
    {
        unsigned char nothing[EVP_MAX_BLOCK_LENGTH];
        return EVP_CipherFinal_ex(_context.get(), nothing, &_written) > 0;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    int _written = 0;
};

} // namespace

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, '\0');
    require(RAND_bytes(out(bytes), lengthOf(bytes)) == 1);
    return bytes;
}

bool equalSecrets(const QByteArray& first, const QByteArray& second)
{
    // The comparison takes as long wherever the bytes differ; only unequal lengths end it early.
    return first.size() == second.size() && CRYPTO_memcmp(in(first), in(second), first.size()) == 0;
}

QString md5Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QString md5HexOfFile(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The hash reads from the open file itself, so a large file is not held in memory whole.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw FileError(path, file.errorString());
    return hash.result().toHex();
}

QString hashPassword(const QString& password)
{
    const QByteArray salt = randomBytes(SALT_BYTES);
    const QByteArray key = deriveKey(password, salt, ITERATIONS);
    // Base64 has no '$', so splitting gives exactly four fields back. The salt takes 24 characters
    // and the key 44.
    return QStringList{HASH_SCHEME, QString::number(ITERATIONS), salt.toBase64(), key.toBase64()}.join('$');
}

bool passwordMatches(const QString& password, const QString& hash)
{
    const QStringList fields = hash.split('$');
    if (fields.size() != 4 || fields[0] != HASH_SCHEME)
        return false;
    // Text that is not a number gives 0, which the range check turns away.
    const int iterations = fields[1].toInt();
    if (iterations < 1 || iterations > MAX_ITERATIONS)
        return false;
    // Uses the stored count, not ITERATIONS, so older hashes still match after that constant
    // changes.
    return equalSecrets(deriveKey(password, QByteArray::fromBase64(fields[2].toLatin1()), iterations),
                        QByteArray::fromBase64(fields[3].toLatin1()));
}

QByteArray encrypt(const QByteArray& key, const QByteArray& label, const QByteArray& plain)
{
    // A fresh nonce for each message, since GCM breaks down when one is used twice with the same
    // key.
    const QByteArray nonce = randomBytes(NONCE_BYTES);
    Cipher cipher(Cipher::ENCRYPT, key, nonce, label);
    const QByteArray cipherText = cipher.transform(plain);
    return nonce + cipherText + cipher.finishWithTag();
}

std::optional<QByteArray> decrypt(const QByteArray& key, const QByteArray& label, const QByteArray& sealed)
{
    // An empty message seals to 12 + 16 = 28 bytes, so anything shorter cannot be one. A message
    // of 100 bytes seals to 128.
    if (sealed.size() < NONCE_BYTES + TAG_BYTES)
        return std::nullopt;
    Cipher cipher(Cipher::DECRYPT, key, sealed.first(NONCE_BYTES), label);
    QByteArray plain = cipher.transform(sealed.sliced(NONCE_BYTES).chopped(TAG_BYTES));
    // The plain bytes already exist here but are not to be relied on until the tag matches, so a
    // mismatch drops them.
    if (!cipher.verify(sealed.last(TAG_BYTES)))
        return std::nullopt;
    return plain;
}

} // namespace velmora
