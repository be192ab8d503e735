#pragma once

#include "app/data/records/ApplicationVersion.h"
#include "platform/core/Promise.h"

namespace velmora {

struct UpdateCheckReply {
    std::vector<ApplicationVersion> applicationVersions;
};

class IApplicationService {
public:
    virtual ~IApplicationService() = default;

    virtual Promise<UpdateCheckReply> updateCheck(const QString& key, const QString& version,
                                                  const QDateTime& releaseTime) = 0;
};

} // namespace velmora
