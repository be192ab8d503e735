/*
 * Hashes the time, the device's capabilities, a random number and a counter into one identifier.
 */
#include "app/data/util/GUID.h"

#include "platform/device/DeviceInfo.h"
#include "platform/io/Conversions.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUuid>

namespace velmora::GUID {

QString create()
{
    // Keeps the seeds of two calls in the same millisecond apart.
    static quint64 counter = 0;
    const double random = QRandomGenerator::system()->bounded(std::numeric_limits<double>::max());
    const QString seed = QString::number(QDateTime::currentMSecsSinceEpoch()) + DeviceInfo::capabilities() +
                         numberString(random) + QString::number(counter++);
    // SHA-1 yields 20 bytes and a UUID holds 16, so the last four are dropped.
    const QByteArray digest = QCryptographicHash::hash(seed.toLatin1(), QCryptographicHash::Sha1);
    return QUuid::fromRfc4122(digest.first(16)).toString(QUuid::WithoutBraces).toUpper();
}

} // namespace velmora::GUID
