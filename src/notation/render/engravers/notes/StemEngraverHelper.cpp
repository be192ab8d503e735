/*
 * Computes a chord's stem from two of its notes and draws it: the note closest to the flags sets
 * the tip, the farthest one sets the x and the other end.
 */
#include "notation/render/engravers/notes/StemEngraverHelper.h"

namespace velmora::notation {

namespace {

constexpr int MID_STAFF_LEGER_COUNT = 2;

} // namespace

// This holds only for a stem that points back to the staff. A note at line -1 would reach 2.5 by
// the natural length, short of a middle line at 3.
bool StemEngraverHelper::shouldStemExtendToMidStaff(const NoteModel& note)
{
    const bool isBelow = note.line() < note.chord->staff->middleLine();
    return note.legerCount() >= MID_STAFF_LEGER_COUNT && isBelow == hasStemUp(*note.chord);
}

StemMetrics StemEngraverHelper::getNaturalStemMetrics(const ChordModel& chord) const
{
    const NoteProximityCursor notes = stateOf(chord).proximityCursor();
    const NoteModel& closest = *notes.closestToFlags();
    const double side = hasStemUp(chord) ? 1 : -1;
    const double tipLine =
        shouldStemExtendToMidStaff(closest) ? chord.staff->middleLine() : closest.line() + side * NATURAL_STEM_LENGTH;

    StemMetrics stem{.up = hasStemUp(chord),
                     .lineThickness = _appearance.stemLineThickness,
                     .flagTipY = lineY(*chord.staff, tipLine)};
    if (const NoteView* head = viewOf(notes.farthestFromFlags())) {
        // The stem lies just within the head's edge: a head at 10, 12 wide, with a stem 1 thick,
        // gives 15 for up and 5 for down.
        stem.x = head->x() + side * (head->width() / 2 - stem.lineThickness);
        stem.noteTipY = head->y();
    }
    return stem;
}

void StemEngraverHelper::drawStem(DisplayNode& target, const ChordModel& chord, const StemMetrics& stem) const
{
    // `stemAddin` shifts only the drawn tip, not the metrics that callers store.
    withPen(target, buttPen(stem.lineThickness))
        .drawLine(stem.noteTip(), {stem.x, stem.flagTipY + givenOr(chord.stemAddin, 0)});
    recordFigure(SymbolKind::STEM, chord.chordSlice->measureSlice, chord.staff, target);
}

} // namespace velmora::notation
