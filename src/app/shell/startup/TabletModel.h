#pragma once

#include "platform/net/ReachabilityMonitor.h"

#include <memory>

namespace velmora {

struct TabletModel {
    /// Whether the web service can be reached. Started with the application and never stopped.
    std::unique_ptr<ReachabilityMonitor> apiMonitor;
};

} // namespace velmora
