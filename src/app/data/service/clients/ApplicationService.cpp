/*
 * Asks the service for application versions, telling it the caller's key, version and release
 * time.
 */
#include "app/data/service/clients/ApplicationService.h"

#include "app/data/service/readers/AccountReaders.h"

namespace velmora {
namespace {

/// "Mon Jul 16 00:00:00 GMT+0200 2018"
QString dateText(const QDateTime& date)
{
    const QDateTime local = date.toLocalTime();
    // The sign is written separately, so the division works on a positive number. An offset of
    // -12600 seconds gives 210 minutes, hence "GMT-0330".
    const int offsetMinutes = std::abs(local.offsetFromUtc()) / 60;
    return local.toString("ddd MMM d HH:mm:ss") +
           QString::asprintf(" GMT%c%02d%02d %04d", local.offsetFromUtc() < 0 ? '-' : '+', offsetMinutes / 60,
                             offsetMinutes % 60, local.date().year());
}

} // namespace

Promise<UpdateCheckReply> ApplicationService::updateCheck(const QString& key, const QString& version,
                                                          const QDateTime& releaseTime)
{
    Form form;
    // The release time travels as local time with its offset, not as UTC.
    form.set("key", key).set("version", version).set("built", dateText(releaseTime));
    return request("/applications/update-check", form).then([](const ReplyObject& reply) {
        return UpdateCheckReply{reply.list("ApplicationVersion", ApplicationVersionFactory::unpack)};
    });
}

} // namespace velmora
