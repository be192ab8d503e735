/*
 * Implements the update check on top of Service, which supplies the constructor and the request
 * that carries the common fields.
 */
#pragma once

#include "app/data/service/IApplicationService.h"
#include "app/data/service/clients/Service.h"

namespace velmora {

class ApplicationService : public Service, public IApplicationService {
public:
    using Service::Service;

    Promise<UpdateCheckReply> updateCheck(const QString& key, const QString& version,
                                          const QDateTime& releaseTime) override;
};

} // namespace velmora
