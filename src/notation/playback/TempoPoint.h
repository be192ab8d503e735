#pragma once

#include "notation/playback/MeasureModelPoint.h"

namespace velmora::notation {

/// One point of the tempo map. Adjusted time is real time; unadjusted time is score time at a constant tempo.
struct TempoPoint {
    static constexpr int UNKNOWN = -1;

    MeasureModelPoint measureModelPoint;
    int adjustedMillis = UNKNOWN;
    int unadjustedMillis = UNKNOWN;
    /// Beat units per minute from this point on, before the tempo factor.
    double tempo = UNKNOWN;

    bool operator==(const TempoPoint&) const = default;
};

} // namespace velmora::notation
