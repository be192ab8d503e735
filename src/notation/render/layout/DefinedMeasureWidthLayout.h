#pragma once

#include "notation/render/engravers/EngraverBase.h"
#include "notation/render/layout/HorizontalSpacer.h"

namespace velmora::notation {

/// Shares the width of a system among its measures in the proportions that the score gives, or where it gives none by
/// what their notes need, and moves the chord slices and meta nodes to their places.
class DefinedMeasureWidthLayout : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

    /// Pixels: the least room that the chord slices of a measure and their syllables take between its signs, as
    /// they are drawn.
    static double leastWidthOfNotes(const MeasureSliceModel& measure, EngravoLocator& locator, double staffSpace);
    /// What a slice takes as it is drawn, measured at the first call and then kept in its state: the slice is drawn
    /// in full before it is laid out.
    static const SliceRoom& roomOf(const ChordSliceModel& slice, EngravoLocator& locator, double staffSpace);

private:
    /// Pixels: each measure's width, its opening signs included, from its spans.
    std::vector<double> targetsByGivenWidths(const std::vector<std::vector<Span>>& spans) const;
    std::vector<double> targetsByDurations(const std::vector<std::vector<Span>>& spans) const;
    void layOut(const MeasureSliceModel& measure, std::vector<Span>& spans, double targetWidth);
    /// The lead-in, then one span from the anchor of each slice.
    std::vector<Span> spansOf(const MeasureSliceModel& measure) const;
    /// The same for a measure whose signs take the given pixels before and after its notes.
    static std::vector<Span> leastSpans(const MeasureSliceModel& measure, EngravoLocator& locator, double staffSpace,
                                        double signsBefore, double signsAfter);
};

} // namespace velmora::notation
