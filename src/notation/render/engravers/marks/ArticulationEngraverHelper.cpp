/*
 * Works out the next free position for a mark from the notehead, the chord's bounds and the
 * staff's outer lines. Nothing is kept between calls, so the answer changes as the chord's bounds
 * grow.
 */
#include "notation/render/engravers/marks/ArticulationEngraverHelper.h"

namespace velmora::notation {

namespace {

/// In staff spaces.
constexpr double GAP = 0.5;

} // namespace

double ArticulationEngraverHelper::getXAnchorNotePreferred(const ChordModel& chord) const
{
    const NoteView* head = viewOf(stateOf(chord).proximityCursor().farthestFromFlags());
    return head ? head->x() : _locator.getStateByChordSlice(*chord.chordSlice).xAnchor;
}

double ArticulationEngraverHelper::getPlacementBoundary(const ChordModel& chord, bool above) const
{
    const std::optional<QRectF>& bounds = stateOf(chord).metrics.bounds;
    // Infinity never wins the `min`, so for a chord without bounds the staff line alone decides;
    // below, -Infinity does the same for `max`.
    if (above)
        return std::min(topLineY(*chord.staff), bounds ? bounds->top() : Infinity);
    return std::max(bottomLineY(*chord.staff), bounds ? bounds->bottom() : -Infinity);
}

double ArticulationEngraverHelper::getClearY(const ChordModel& chord, bool above) const
{
    // Y grows downward. With a space of 10 and a boundary of 40 this gives 35 above or 45 below.
    return getPlacementBoundary(chord, above) + (above ? -GAP : GAP) * _space;
}

} // namespace velmora::notation
