#pragma once

#include "notation/render/engravers/signs/BarlineEngraver.h"
#include "notation/render/engravers/signs/MultiStaffEngravers.h"

#include <functional>

namespace velmora::notation {

/// Draws what stands at the ends of each measure into its two meta nodes, and records the room they need. The layout
/// moves the nodes into place later.
class MeasureMetaEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

    /// Pixels: the room that the signs at both ends of `measure` would take, drawing them nowhere. `next` is the
    /// measure that follows, none at the end of the score; a line break after `measure` asks for courtesy signs.
    double widthOf(const MeasureSliceModel& measure, bool opensSystem, const MeasureSliceModel* next,
                   bool closesSystem) const;

private:
    /// One end of a measure: the node that its signs go into, made on first use, and the room they take so far.
    struct End {
        std::function<DisplayNode&()> node;
        double& x;
    };

    void drawOpening(const MeasureSliceModel& measure, bool opensSystem, const End& end) const;
    void drawClosing(const MeasureSliceModel& measure, const MeasureSliceModel* next, bool closesSystem,
                     const End& end) const;
    void drawSystemStart(const MeasureSliceModel& measure, const End& end) const;
    void drawChangesAfterBarline(const MeasureSliceModel& measure, const End& end) const;
    void drawLeftBarline(const MeasureSliceModel& measure, const End& end) const;
    void drawCueClefs(const MeasureSliceModel& next, const End& end) const;
    void drawCourtesySignatures(const MeasureSliceModel& next, const End& end) const;
    /// These two return the room that the barline takes, which for a plain one is none.
    double drawEndBarlines(const MeasureSliceModel& measure, const End& end) const;
    double drawBarlines(DisplayNode& target, double x, const BarlineModel& barline) const;
    const MeasureSliceModel* firstMeasureOfNextSystem() const;

    const MultiStaffClefEngraver _clefs{*this};
    const MultiStaffKeySigEngraver _keys{*this};
    const MultiStaffTimeSigEngraver _times{*this};
    const BarlineEngraver _barlineEngraver{*this};
};

} // namespace velmora::notation
