#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

inline constexpr qsizetype CIPHER_KEY_BYTES = 32;

/// Fit for keys and salts.
QByteArray randomBytes(qsizetype count);

/// Takes the same time wherever the two differ.
bool equalSecrets(const QByteArray& first, const QByteArray& second);

/// In lower case.
QString md5Hex(const QByteArray& bytes);
/// Throws `FileError`.
QString md5HexOfFile(const QString& path);

/// "pbkdf2-sha256$<iterations>$<salt>$<key>", with a new salt each time.
QString hashPassword(const QString& password);
/// False for a malformed hash.
bool passwordMatches(const QString& password, const QString& hash);

/// AES-256-GCM: nonce, cipher text, tag. `label` is not stored, but the same one is needed to decrypt.
QByteArray encrypt(const QByteArray& key, const QByteArray& label, const QByteArray& plain);
/// None if the key or label is another, or if a single bit was changed.
std::optional<QByteArray> decrypt(const QByteArray& key, const QByteArray& label, const QByteArray& sealed);

} // namespace velmora
