#pragma once

#include "notation/render/engravers/EngraverBase.h"
#include "notation/render/layout/HorizontalSpacer.h"

namespace velmora::notation {

/// Shares the width of a system among its measures in the proportions that the score gives, and moves the chord
/// slices and meta nodes to their places.
class DefinedMeasureWidthLayout : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    void layOut(const MeasureSliceModel& measure, double targetWidth);
    /// The lead-in, then one span from the anchor of each slice.
    std::vector<Span> spansOf(const MeasureSliceModel& measure) const;
};

} // namespace velmora::notation
