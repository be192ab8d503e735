/*
 * Judges from a declared size and digest whether bytes can be, or still become, the whole file.
 * The constructor reduces both declarations to a usable value or none, and the other methods rely
 * on that. Leftovers are judged before a transfer; the throwing checks then follow the reply from
 * its announced length through its chunks to its end.
 */
#include "app/data/downloads/DownloadCheck.h"

#include "platform/io/Conversions.h"

#include <QRegularExpression>

#include <cmath>

namespace velmora {
namespace {

/// Larger than any file of a lesson, and exact in a double.
constexpr double LARGEST_DECLARED_BYTES = 1LL << 50;

QString bytesText(double bytes)
{
    return numberString(bytes) + " bytes";
}

} // namespace

DownloadCheck::DownloadCheck(double declaredBytes, const QString& md5)
{
    // The range is tested before the cast, which is undefined for a double that qint64 cannot
    // hold. NaN fails here too, and 1536.7 is cut to 1536.
    if (std::isfinite(declaredBytes) && declaredBytes >= 1 && declaredBytes <= LARGEST_DECLARED_BYTES)
        _declaredBytes = static_cast<qint64>(declaredBytes);
    static const QRegularExpression DIGEST("^[0-9a-f]{32}$");
    if (const QString lowered = md5.trimmed().toLower(); DIGEST.match(lowered).hasMatch())
        _md5 = lowered;
}

DownloadCheck::Leftover DownloadCheck::judge(qint64 bytesOnDevice) const
{
    if (bytesOnDevice < 0)
        return Leftover::NONE;
    // Without a size only a digest can vouch for the bytes, so they pass as COMPLETE for the
    // caller to hash.
    if (!_declaredBytes)
        return hasDigest() ? Leftover::COMPLETE : Leftover::DISCARD;
    if (bytesOnDevice == *_declaredBytes)
        return Leftover::COMPLETE;
    // With 1000 declared, 400 is a PART, while 0 and 1200 are discarded.
    return bytesOnDevice > 0 && bytesOnDevice < *_declaredBytes ? Leftover::PART : Leftover::DISCARD;
}

void DownloadCheck::checkAnnounced(double totalBytes) const
{
    if (_declaredBytes && totalBytes > 0 && totalBytes != static_cast<double>(*_declaredBytes))
        throw DownloadFault(InstallFault::DAMAGED, "The server has " + bytesText(totalBytes) +
                                                       " where the lesson declares " +
                                                       bytesText(static_cast<double>(*_declaredBytes)));
}

void DownloadCheck::checkMore(qint64 received, qint64 more) const
{
    if (_declaredBytes && received + more > *_declaredBytes)
        throw DownloadFault(InstallFault::DAMAGED, "The server sends more than the " +
                                                       bytesText(static_cast<double>(*_declaredBytes)) +
                                                       " the lesson declares");
}

void DownloadCheck::checkEnd(qint64 received, bool announced) const
{
    if (!_declaredBytes || received == *_declaredBytes)
        return;
    const QString facts = "The reply ended after " + bytesText(static_cast<double>(received)) + " of " +
                          bytesText(static_cast<double>(*_declaredBytes));
    // Without a length, a reply that ends early may just as well have been broken off.
    throw DownloadFault(announced ? InstallFault::DAMAGED : InstallFault::CONNECTION, facts);
}

} // namespace velmora
