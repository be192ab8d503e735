#pragma once

#include "app/data/records/ApplicationVersion.h"

#include <optional>
#include <vector>

namespace velmora {

struct UpdateModel {
    /// None until the update check has answered.
    std::optional<std::vector<ApplicationVersion>> updates;
};

} // namespace velmora
