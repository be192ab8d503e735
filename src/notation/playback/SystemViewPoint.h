#pragma once

#include <memory>

namespace velmora::notation {

class SystemView;

/// A point on a rendered system, which it keeps alive.
struct SystemViewPoint {
    std::shared_ptr<SystemView> system;
    double x = 0;
};

} // namespace velmora::notation
