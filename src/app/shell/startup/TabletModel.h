#pragma once

#include "platform/net/UrlMonitor.h"

#include <memory>

namespace velmora {

struct TabletModel {
    /// Whether the web service can be reached. Started with the application and never stopped.
    std::unique_ptr<UrlMonitor> apiMonitor;
};

} // namespace velmora
