#pragma once

#include <QString>

/// What a profile holds in place of the password: a salted, slow hash of the password's digest. A sign-in sets the
/// bare digest, and the profile store derives from it before anything is written.
namespace velmora::OfflineCredential {

QString digestOf(const QString& password);
bool isBareDigest(const QString& credential);

/// Anything but a bare digest is given back as it is.
QString derived(const QString& credential);

/// Takes either form. A missing or malformed credential matches nothing.
bool matches(const QString& credential, const QString& password);

} // namespace velmora::OfflineCredential
