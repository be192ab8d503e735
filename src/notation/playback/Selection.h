#pragma once

#include "notation/playback/MeasureModelPoint.h"
#include "notation/playback/SystemViewPoint.h"

namespace velmora::notation {

struct SelectionPoint {
    SystemViewPoint systemViewPoint;
    MeasureModelPoint measureModelPoint;
    /// From the start of the score; an end point counts its own division in.
    int unadjustedMillis = 0;
};

/// A range of the score, from its first position to its last.
struct Selection {
    SelectionPoint startPoint;
    SelectionPoint endPoint;
};

} // namespace velmora::notation
