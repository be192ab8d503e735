#pragma once

#include <compare>

namespace velmora::notation {

/// A position in the score.
struct MeasureModelPoint {
    double measureId = 0;
    int divisionIndex = 0;

    auto operator<=>(const MeasureModelPoint&) const = default;
};

} // namespace velmora::notation
