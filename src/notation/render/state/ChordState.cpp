#include "notation/render/state/ChordState.h"

#include "platform/display/Geometry.h"

#include <algorithm>

namespace velmora::notation {

void sortTopToBottom(std::vector<NoteModel*>& notes)
{
    if (notes.size() > 1)
        std::ranges::stable_sort(notes, std::greater(), &NoteModel::line);
}

void ChordMetrics::augmentBoundsByRect(const QRectF& rect)
{
    bounds = bounds ? unite(*bounds, rect) : rect;
}

void ChordMetrics::setStem(const StemMetrics& stem)
{
    stemMetrics = stem;
    augmentBoundsByRect(stem.getRect());
}

ChordState::ChordState(const ChordModel& chord) : _chord(chord), _sortedVisibleNonRestNotes(chord.visibleNonRestNotes())
{
    sortTopToBottom(_sortedVisibleNonRestNotes);
}

NoteProximityCursor ChordState::proximityCursor()
{
    if (!_stemUp)
        _stemUp = _chord.stemDirection == DirectionType::UP;
    return {directionCursor(), *_stemUp};
}

} // namespace velmora::notation
