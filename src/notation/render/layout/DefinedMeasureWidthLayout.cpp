#include "notation/render/layout/DefinedMeasureWidthLayout.h"

#include "notation/render/layout/LyricRoom.h"

namespace velmora::notation {

namespace {

constexpr double FORCED_NOTE_MARGIN = 10;
constexpr double DEFAULT_MEASURE_WIDTH = 100;

double weightOf(const MeasureSliceModel& measure)
{
    return givenOr(measure.width, DEFAULT_MEASURE_WIDTH);
}

} // namespace

void DefinedMeasureWidthLayout::render()
{
    const auto& measures = _system.measureSlices;
    if (measures.empty())
        return;

    double totalWeight = 0;
    for (const MeasureSliceModel* measure : measures)
        totalWeight += weightOf(*measure);
    const double openingSigns = stateOf(*measures.front()).leftMetaXCursor;
    const double freeWidth = staffLinesEnd() - _systemState.curX - openingSigns;

    for (const MeasureSliceModel* measure : measures) {
        const double share = totalWeight > 0 ? weightOf(*measure) / totalWeight : 1.0 / std::ssize(measures);
        layOut(*measure, share * freeWidth + (measure == measures.front() ? openingSigns : 0));
    }
}

void DefinedMeasureWidthLayout::layOut(const MeasureSliceModel& measure, double targetWidth)
{
    MeasureSliceState& state = stateOf(measure);
    double& x = _systemState.curX;
    state.x = x;
    state.width = 0;
    if (measure.chordSlices.empty())
        return;

    std::vector<Span> spans = spansOf(measure);
    HorizontalSpacer::space(spans, targetWidth, _score.divisionsPerQuarter);

    auto span = spans.begin();
    x += span->calculatedWidth;
    for (const ChordSliceModel* slice : measure.chordSlices) {
        _locator.findViewByChordSlice(*slice)->setX(x - _locator.getStateByChordSlice(*slice).xAnchor);
        x += (++span)->calculatedWidth;
    }
    state.width = x - state.x;

    if (DisplayNode* left = state.getLeftMeta())
        left->setX(state.x);
    if (DisplayNode* right = state.getRightMeta())
        right->setX(x - right->bounds().right());
}

std::vector<Span> DefinedMeasureWidthLayout::spansOf(const MeasureSliceModel& measure) const
{
    const MeasureSliceState& state = stateOf(measure);
    std::vector<Span> spans;
    spans.reserve(measure.chordSlices.size() + 1);
    spans.push_back({.minWidth = state.leftMetaXCursor + FORCED_NOTE_MARGIN});
    // What the syllables of the slice before need of the span that follows it.
    double lyrics = state.leftMetaXCursor;
    for (const ChordSliceModel* slice : measure.chordSlices) {
        const double anchor = _locator.getStateByChordSlice(*slice).xAnchor;
        const LyricReach reach = lyricReach(*slice, _space);
        spans.back().minWidth = std::max(spans.back().minWidth + anchor, lyrics + reach.left);
        spans.push_back(
            {.duration = slice->numDivisions(), .minWidth = _locator.findViewByChordSlice(*slice)->width() - anchor});
        lyrics = reach.right + reach.gapAfter;
    }
    spans.back().minWidth = std::max(spans.back().minWidth + state.rightMetaXCursor + FORCED_NOTE_MARGIN, lyrics);
    return spans;
}

} // namespace velmora::notation
