#pragma once

#include "notation/model/ScoreModel.h"
#include "notation/render/state/DrawnSymbol.h"

#include <vector>

namespace velmora::notation {

/// The y of the top and the bottom line.
struct StaffMetrics {
    double top = 0;
    double bottom = 0;

    double middle() const { return (top + bottom) / 2; }
};

/// From the top line of a part's first staff to the bottom line of its last.
using PartMetrics = StaffMetrics;

/// Where the staves of a system lie in its view, as the score's layout had it when the state was made.
class SystemState {
public:
    explicit SystemState(const SystemModel& system);
    /// A line broken off `system` keeps the staves where that system had them when its notes were drawn.
    static SystemState lineOf(const SystemState& system);

    /// Runs from the left margin past the braces; once the system is laid out, it is the end of its last measure.
    double curX = 0;

    /// What the passes drew, in drawing order, when the locator keeps such notes.
    std::vector<DrawnSymbol> symbols;

    StaffMetrics getStaffMetrics(const StaffModel& staff) const;
    PartMetrics getPartMetrics(const PartModel& part) const;
    PartMetrics firstPartMetrics() const { return _firstPart; }
    PartMetrics lastPartMetrics() const { return _lastPart; }

    /// The y of a staff position (the bottom line is 1, a step is 0.5), rounded down to a whole pixel.
    double getLineY(const StaffModel& staff, double line) const;
    /// Halfway through the gap between two staves, given in either order.
    double getStavesMiddleY(const StaffModel& first, const StaffModel& second) const;

private:
    SystemState(double staffLineSpace, std::vector<StaffMetrics> staves, PartMetrics firstPart, PartMetrics lastPart)
        : _staffLineSpace(staffLineSpace), _staves(std::move(staves)), _firstPart(firstPart), _lastPart(lastPart)
    {}

    double _staffLineSpace;
    /// By staff index.
    std::vector<StaffMetrics> _staves;
    PartMetrics _firstPart;
    PartMetrics _lastPart;
};

} // namespace velmora::notation
