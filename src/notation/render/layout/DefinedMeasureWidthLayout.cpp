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

/// Divisions. A grace note takes no time of its own, but the note that it leads to does: a slice that holds both is
/// spaced by the notes that sound.
int spacedLength(const ChordSliceModel& slice)
{
    std::optional<int> shortest;
    for (const ChordModel* chord : slice.chords)
        if (const NoteModel* first = chord->notes.front(); !first->isGrace)
            shortest = std::min(shortest.value_or(first->duration), first->duration);
    return shortest.value_or(slice.numDivisions());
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

    // The measures share the line by their weights, but none gets less than its notes need while another has room to
    // spare. The opening signs are the first measure's own.
    std::vector<std::vector<Span>> spans;
    std::vector<Span> shares;
    spans.reserve(measures.size());
    shares.reserve(measures.size());
    for (const MeasureSliceModel* measure : measures) {
        spans.push_back(spansOf(*measure));
        double least = 0;
        for (const Span& span : spans.back())
            least += span.minWidth;
        shares.push_back({.minWidth = least - (measure == measures.front() ? openingSigns : 0),
                          .elasticity = totalWeight > 0 ? weightOf(*measure) : 1});
    }
    HorizontalSpacer::share(shares, freeWidth);

    for (std::size_t i = 0; i < measures.size(); ++i)
        layOut(*measures[i], spans[i], shares[i].calculatedWidth + (i == 0 ? openingSigns : 0));
}

double DefinedMeasureWidthLayout::leastWidthOfNotes(const MeasureSliceModel& measure, EngravoLocator& locator,
                                                    double staffSpace)
{
    if (measure.chordSlices.empty())
        return 0;
    double width = 0;
    for (const Span& span : leastSpans(measure, locator, staffSpace, 0, 0))
        width += span.minWidth;
    return width;
}

void DefinedMeasureWidthLayout::layOut(const MeasureSliceModel& measure, std::vector<Span>& spans, double targetWidth)
{
    MeasureSliceState& state = stateOf(measure);
    double& x = _systemState.curX;
    state.x = x;
    state.width = 0;
    if (measure.chordSlices.empty())
        return;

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
    return leastSpans(measure, _locator, _space, state.leftMetaXCursor, state.rightMetaXCursor);
}

std::vector<Span> DefinedMeasureWidthLayout::leastSpans(const MeasureSliceModel& measure, EngravoLocator& locator,
                                                        double staffSpace, double signsBefore, double signsAfter)
{
    std::vector<Span> spans;
    spans.reserve(measure.chordSlices.size() + 1);
    spans.push_back({.minWidth = signsBefore + FORCED_NOTE_MARGIN});
    // What the syllables of the slice before need of the span that follows it.
    double lyrics = signsBefore;
    for (const ChordSliceModel* slice : measure.chordSlices) {
        const double anchor = locator.getStateByChordSlice(*slice).xAnchor;
        const SliceRoom& room = roomOf(*slice, locator, staffSpace);
        spans.back().minWidth = std::max(spans.back().minWidth + anchor, lyrics + room.lyrics.left);
        spans.push_back({.duration = room.spacedLength, .minWidth = room.width - anchor});
        lyrics = room.lyrics.right + room.lyrics.gapAfter;
    }
    spans.back().minWidth = std::max(spans.back().minWidth + signsAfter + FORCED_NOTE_MARGIN, lyrics);
    return spans;
}

const SliceRoom& DefinedMeasureWidthLayout::roomOf(const ChordSliceModel& slice, EngravoLocator& locator,
                                                   double staffSpace)
{
    std::optional<SliceRoom>& room = locator.getStateByChordSlice(slice).room;
    if (!room)
        room = SliceRoom{.width = locator.findViewByChordSlice(slice)->width(),
                         .lyrics = lyricReach(slice, staffSpace),
                         .spacedLength = spacedLength(slice)};
    return *room;
}

} // namespace velmora::notation
