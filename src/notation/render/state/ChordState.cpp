/*
 * Keeps a chord's printed notes sorted from top to bottom for the cursors, and gathers the bounds
 * of what is drawn for it.
 */
#include "notation/render/state/ChordState.h"

#include "platform/display/Geometry.h"

#include <algorithm>

namespace velmora::notation {

void sortTopToBottom(std::span<NoteModel*> notes)
{
    // Chords are small, and `stable_sort` would allocate for each.
    for (auto next = notes.begin(); next != notes.end(); ++next)
        std::rotate(std::ranges::upper_bound(notes.begin(), next, (*next)->line(), std::greater(), &NoteModel::line),
                    next, next + 1);
}

void ChordMetrics::augmentBoundsByRect(const QRectF& rect)
{
    // The first rectangle is taken as it is, so the origin doesn't stretch the bounds.
    bounds = bounds ? unite(*bounds, rect) : rect;
}

void ChordMetrics::setStem(const StemMetrics& stem)
{
    stemMetrics = stem;
    augmentBoundsByRect(stem.getRect());
}

ChordState::ChordState(const ChordModel& chord)
    : _chord(chord), _sortedVisibleNonRestNotes(chord.visibleNonRestNotes().begin(), chord.visibleNonRestNotes().end())
{
    sortTopToBottom(_sortedVisibleNonRestNotes);
}

NoteProximityCursor ChordState::proximityCursor()
{
    if (!_stemUp)
        _stemUp = _chord.stemDirection == DirectionType::UP;
    return {_sortedVisibleNonRestNotes, *_stemUp};
}

} // namespace velmora::notation
