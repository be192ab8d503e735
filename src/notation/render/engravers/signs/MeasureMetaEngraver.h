#pragma once

#include "notation/render/engravers/signs/BarlineEngraver.h"
#include "notation/render/engravers/signs/MultiStaffEngravers.h"

namespace velmora::notation {

/// Draws what stands at the ends of each measure into its two meta nodes, and records the room they need. The layout
/// moves the nodes into place later.
class MeasureMetaEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    void drawSystemStart(const MeasureSliceModel& measure);
    void drawChangesAfterBarline(const MeasureSliceModel& measure);
    void drawLeftBarline(const MeasureSliceModel& measure);
    void drawCueClefs(const MeasureSliceModel& measure, const MeasureSliceModel& next);
    void drawCourtesySignatures(const MeasureSliceModel& measure, const MeasureSliceModel& next);
    /// These two return the room that the barline takes, which for a plain one is none.
    double drawEndBarlines(const MeasureSliceModel& measure);
    double drawBarlines(DisplayNode& target, double x, const BarlineModel& barline);
    const MeasureSliceModel* firstMeasureOfNextSystem() const;

    const MultiStaffClefEngraver _clefs{*this};
    const MultiStaffKeySigEngraver _keys{*this};
    const MultiStaffTimeSigEngraver _times{*this};
    const BarlineEngraver _barlineEngraver{*this};
};

} // namespace velmora::notation
