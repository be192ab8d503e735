/*
 * Draws short lines across noteheads beyond the staff. Their width comes from the head's bounds,
 * so a note needs its view before this runs and is skipped without one.
 */
#include "notation/render/engravers/notes/LegerLineEngraver.h"

namespace velmora::notation {

namespace {

constexpr double LINE_EXTENSION = 2;

} // namespace

void LegerLineEngraver::render()
{
    for (const ChordModel* chord : _slice.chords)
        for (const NoteModel* note : chord->visibleNonRestNotes())
            if (const NoteView* view = note->legerCount() > 0 ? viewOf(note) : nullptr)
                drawLegers(*note, view->boundsInParent());
}

void LegerLineEngraver::drawLegers(const NoteModel& note, const QRectF& head)
{
    const StaffModel& staff = *note.chord->staff;
    const bool above = note.line() > staff.numLines;
    Graphics& graphics = withPen(_sliceView, buttPen(_appearance.legerLineThickness));
    for (int leger = note.legerCount(); leger > 0; --leger) {
        const double y = lineY(staff, above ? staff.numLines + leger : 1 - leger);
        graphics.drawLine({head.left() - LINE_EXTENSION, y}, {head.right() + LINE_EXTENSION, y});
        recordFigure(SymbolKind::LEGER, _slice.measureSlice, &staff, _sliceView);
    }
}

} // namespace velmora::notation
