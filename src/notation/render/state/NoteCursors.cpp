/*
 * Moves a cursor over notes stored from top to bottom, so going down the chord means going to
 * higher indices.
 */
#include "notation/render/state/NoteCursors.h"

#include "notation/model/EngravoError.h"

namespace velmora::notation {

void NoteCursorBase::seekPast(bool bottom)
{
    if (bottom)
        _notes.seekAfterLast();
    else
        _notes.seekBeforeFirst();
}

NoteModel* NoteCursorBase::move(bool downward)
{
    if (downward ? _notes.afterLast() : _notes.beforeFirst())
        throw EngravoRenderError("Cannot move cursor out of bounds.");
    // Stepping off an end yields no element, which becomes null here.
    NoteModel* const* note = downward ? _notes.moveNext() : _notes.movePrevious();
    return note ? *note : nullptr;
}

} // namespace velmora::notation
