/*
 * Turns passwords into stored credentials and checks them. Both credential forms start from the
 * same digest, so a bare one can be converted without knowing the password.
 */
#include "app/data/stores/OfflineCredential.h"

#include "platform/io/Crypto.h"

#include <QRegularExpression>

namespace velmora::OfflineCredential {

QString digestOf(const QString& password)
{
    return md5Hex(password.toUtf8());
}

bool isBareDigest(const QString& credential)
{
    // Anchored to the whole text and lower case only: 32 hex digits with a capital among them
    // count as already derived.
    static const QRegularExpression DIGEST(QRegularExpression::anchoredPattern("[0-9a-f]{32}"));
    return DIGEST.match(credential).hasMatch();
}

QString derived(const QString& credential)
{
    return isBareDigest(credential) ? hashPassword(credential) : credential;
}

bool matches(const QString& credential, const QString& password)
{
    const QString digest = digestOf(password);
    return isBareDigest(credential) ? equalSecrets(digest.toLatin1(), credential.toLatin1())
                                    : passwordMatches(digest, credential);
}

} // namespace velmora::OfflineCredential
