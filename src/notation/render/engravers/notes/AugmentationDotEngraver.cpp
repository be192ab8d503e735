/*
 * Gives the dotted notes of a slice their rows of dots, staff by staff. The chords of a staff
 * first choose spaces in one shared list; then the rows are drawn from a common x, and the staff's
 * cursor moves past the longest.
 */
#include "notation/render/engravers/notes/AugmentationDotEngraver.h"

#include <algorithm>

namespace velmora::notation {

namespace {

// In view units, not staff spaces: the distance to the first dot, between dots and after the last.
constexpr double HORIZONTAL_GAP = 4;

bool isDotted(const NoteModel& note)
{
    return note.printObject && note.numDots > 0;
}

bool isOnLine(const NoteModel& note)
{
    return note.line() == std::floor(note.line());
}

} // namespace

void AugmentationDotEngraver::render()
{
    for (const StaffModel* staff : _score.staves()) {
        std::vector<DotRow> rows;
        bool upFirst = true;
        // The preferred side flips with each chord of the staff: the first tries upward, the
        // second downward.
        for (const ChordModel* chord : _slice.chords)
            if (chord->staff == staff)
                chooseSpaces(*chord, std::exchange(upFirst, !upFirst), rows);
        if (rows.empty())
            continue;

        const double start = _sliceState.xCursor.getXByStaff(*staff) + HORIZONTAL_GAP;
        double end = start;
        for (const DotRow& row : rows)
            end = std::max(end, drawRow(row, start));
        _sliceState.xCursor.setXByStaff(*staff, end);
    }
}

void AugmentationDotEngraver::chooseSpaces(const ChordModel& chord, bool upFirst, std::vector<DotRow>& rows)
{
    // Notes in a space have no other choice, so they go first. With notes at 2 and 2.5, the latter
    // takes 2.5 and the former, even if it tries upward first, lands in 1.5.
    for (const NoteModel* note : chord.notes)
        if (isDotted(*note) && !isOnLine(*note))
            rows.push_back({note, note->line()});

    const double step = upFirst ? 0.5 : -0.5;
    for (const NoteModel* note : chord.notes) {
        if (!isDotted(*note) || !isOnLine(*note))
            continue;
        for (const double space : {note->line() + step, note->line() - step}) {
            if (std::ranges::find(rows, space, &DotRow::space) == rows.end()) {
                rows.push_back({note, space});
                break;
            }
        }
    }
}

double AugmentationDotEngraver::drawRow(const DotRow& row, double x)
{
    const ChordModel& chord = *row.note->chord;
    // From a cursor at 20, two dots land at 24 and 28, and 32 is returned.
    for (int i = 0; i < row.note->numDots; ++i, x += HORIZONTAL_GAP) {
        const auto dot = _glyphLib.getGlyph(GlyphType::AUGMENTATION_DOT);
        dot->setPosition({x, lineY(*chord.staff, row.space)});
        addToChord(chord, dot);
        record(SymbolKind::DOT, chord.chordSlice->measureSlice, chord.staff, *dot);
        _locator.getStateByNote(*row.note).augmentationDots.push_back(dot);
    }
    return x;
}

} // namespace velmora::notation
