/*
 * Places the measures of one system from left to right. Each measure is first turned into spans of
 * least room, one lead-in and one for each chord slice. From all the spans a target width is found
 * for each measure, by the given widths or by durations, and `layOut` then spaces each measure to
 * its target and moves its views. The cursor `curX` in the system state carries the position from
 * measure to measure, so they must be laid out in order. Slices and signs have to be drawn before,
 * since their sizes are read here.
 */
#include "notation/render/layout/DefinedMeasureWidthLayout.h"

#include "notation/render/layout/LyricRoom.h"

#include <algorithm>

namespace velmora::notation {

namespace {

constexpr double FORCED_NOTE_MARGIN = 10;
constexpr double DEFAULT_MEASURE_WIDTH = 100;

bool hasGivenWidth(const MeasureSliceModel* measure)
{
    // A width that the score leaves out is stored as NaN, which no comparison would find.
    return !std::isnan(measure->width);
}

double weightOf(const MeasureSliceModel& measure)
{
    return givenOr(measure.width, DEFAULT_MEASURE_WIDTH);
}

double leastOf(const std::vector<Span>& spans)
{
    double width = 0;
    for (const Span& span : spans)
        width += span.minWidth;
    return width;
}

/// Divisions. A grace note takes no time of its own, but the note that it leads to does: a slice that holds both is
/// spaced by the notes that sound.
int spacedLength(const ChordSliceModel& slice)
{
    // Only the first note of each chord is asked, so a chord must hold at least one. With chords
    // of 4 and 2 divisions and a grace note, the result is 2; with grace notes alone, the slice's
    // own length is used.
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
    // The target methods read the first measure, so an empty system must stop here.
    if (measures.empty())
        return;

    std::vector<std::vector<Span>> spans;
    spans.reserve(measures.size());
    for (const MeasureSliceModel* measure : measures)
        spans.push_back(spansOf(*measure));
    // One given width is enough to choose the first way; measures without one then weigh
    // `DEFAULT_MEASURE_WIDTH`.
    const std::vector<double> targets =
        std::ranges::any_of(measures, hasGivenWidth) ? targetsByGivenWidths(spans) : targetsByDurations(spans);
    for (std::size_t i = 0; i < measures.size(); ++i)
        layOut(*measures[i], spans[i], targets[i]);
}

std::vector<double> DefinedMeasureWidthLayout::targetsByGivenWidths(const std::vector<std::vector<Span>>& spans) const
{
    const auto& measures = _system.measureSlices;
    double totalWeight = 0;
    for (const MeasureSliceModel* measure : measures)
        totalWeight += weightOf(*measure);
    // Taken off the line before sharing and given back to the first measure afterwards. With signs
    // of 30, 600 left and weights of 200 and 100, the shares are 400 and 200 and the targets 430
    // and 200, if no minimum is in the way.
    const double openingSigns = stateOf(*measures.front()).leftMetaXCursor;
    const double freeWidth = staffLinesEnd() - _systemState.curX - openingSigns;

    // The measures share the line by their weights, but none gets less than its notes need while another has room to
    // spare. The opening signs are the first measure's own.
    std::vector<Span> shares;
    shares.reserve(measures.size());
    for (std::size_t i = 0; i < measures.size(); ++i)
        shares.push_back({.minWidth = leastOf(spans[i]) - (i == 0 ? openingSigns : 0),
                          .elasticity = totalWeight > 0 ? weightOf(*measures[i]) : 1});
    HorizontalSpacer::share(shares, freeWidth);

    std::vector<double> targets;
    targets.reserve(measures.size());
    for (std::size_t i = 0; i < measures.size(); ++i)
        targets.push_back(shares[i].calculatedWidth + (i == 0 ? openingSigns : 0));
    return targets;
}

std::vector<double> DefinedMeasureWidthLayout::targetsByDurations(const std::vector<std::vector<Span>>& spans) const
{
    // Spaced as one measure, the whole line gives each length the same room wherever it stands, and a measure takes
    // what its notes then need. The opening signs are in the first measure's lead-in; a measure without chord slices
    // is laid out at no width.
    const auto& measures = _system.measureSlices;
    // Holds copies: the widths found here serve only for the sums, and `layOut` spaces the
    // original spans again.
    std::vector<Span> line;
    for (std::size_t i = 0; i < measures.size(); ++i)
        if (!measures[i]->chordSlices.empty())
            line.insert(line.end(), spans[i].begin(), spans[i].end());
    HorizontalSpacer::space(line, staffLinesEnd() - _systemState.curX, _score.divisionsPerQuarter);

    std::vector<double> targets(measures.size());
    auto span = line.begin();
    for (std::size_t i = 0; i < measures.size(); ++i) {
        // Skipped here as it was when the line was filled, or `span` would fall out of step with
        // the measures.
        if (measures[i]->chordSlices.empty())
            continue;
        for (const auto end = span + std::ssize(spans[i]); span != end; ++span)
            targets[i] += span->calculatedWidth;
    }
    return targets;
}

double DefinedMeasureWidthLayout::leastWidthOfNotes(const MeasureSliceModel& measure, EngravoLocator& locator,
                                                    double staffSpace)
{
    if (measure.chordSlices.empty())
        return 0;
    return leastOf(leastSpans(measure, locator, staffSpace, 0, 0));
}

void DefinedMeasureWidthLayout::layOut(const MeasureSliceModel& measure, std::vector<Span>& spans, double targetWidth)
{
    MeasureSliceState& state = stateOf(measure);
    // A reference into the system state: each step below also moves the start of the next measure.
    double& x = _systemState.curX;
    state.x = x;
    state.width = 0;
    if (measure.chordSlices.empty())
        return;

    HorizontalSpacer::space(spans, targetWidth, _score.divisionsPerQuarter);

    // There is one span more than there are slices, so the step to the next span inside the loop
    // stays in range.
    auto span = spans.begin();
    x += span->calculatedWidth;
    for (const ChordSliceModel* slice : measure.chordSlices) {
        // Puts the slice's anchor, not its left edge, on the cursor.
        _locator.findViewByChordSlice(*slice)->setX(x - _locator.getStateByChordSlice(*slice).xAnchor);
        x += (++span)->calculatedWidth;
    }
    // Read from the cursor and not from `targetWidth`, which the minimums may exceed.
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
    // Take signs of 20 before and 8 after, and one slice of width 18 with its anchor at 5, whose
    // lyrics reach 12 left and 14 right with a gap of 4. The lead-in needs max(20 + 10 + 5, 20 +
    // 12) = 35, the slice's span max(13 + 8 + 10, 18) = 31.
    std::vector<Span> spans;
    spans.reserve(measure.chordSlices.size() + 1);
    spans.push_back({.minWidth = signsBefore + FORCED_NOTE_MARGIN});
    // What the syllables of the slice before need of the span that follows it.
    double lyrics = signsBefore;
    for (const ChordSliceModel* slice : measure.chordSlices) {
        const double anchor = locator.getStateByChordSlice(*slice).xAnchor;
        const SliceRoom& room = roomOf(*slice, locator, staffSpace);
        // Notes and syllables each need their own room over the same stretch, so the larger counts
        // and they are not added.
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
    // Filled once and shared by line breaking and layout; a later call with another `staffSpace`
    // gets the first result.
    std::optional<SliceRoom>& room = locator.getStateByChordSlice(slice).room;
    if (!room)
        room = SliceRoom{.width = locator.findViewByChordSlice(slice)->width(),
                         .lyrics = lyricReach(slice, staffSpace),
                         .spacedLength = spacedLength(slice)};
    return *room;
}

} // namespace velmora::notation
