#pragma once

#include "notation/render/engravers/signs/SignEngravers.h"

namespace velmora::notation {

/// Draws a barline with its repeat dots through the staves of one part.
class BarlineEngraver : public SignEngraver {
public:
    using SignEngraver::SignEngraver;
    double render(DisplayNode& target, double x, const PartModel& part, const BarlineModel& barline) const;

private:
    /// Returns the x after the bars.
    double drawStyle(DisplayNode& target, double x, const PartModel& part, BarlineType type) const;
    void drawDashes(DisplayNode& target, double x, PartMetrics span, double dashLength) const;
    void drawRepeatDots(DisplayNode& target, double x, const PartModel& part) const;

    const double _unit = 2 * _appearance.lightBarlineLineThickness;
};

} // namespace velmora::notation
