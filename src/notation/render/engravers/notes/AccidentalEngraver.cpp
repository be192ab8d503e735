#include "notation/render/engravers/notes/AccidentalEngraver.h"

#include <algorithm>

namespace velmora::notation {

namespace {

constexpr double COLUMN_SPACING = 2;
/// In staff spaces, from the nearest column to the noteheads.
constexpr double NOTEHEAD_GAP = 0.3;
/// Accidentals a seventh apart clear each other.
constexpr double CLEAR_SPAN = 3;

} // namespace

void AccidentalEngraver::render()
{
    // Grace notes come before the accidentals of their note: the note pass draws both.
    if (std::ranges::any_of(_slice.chords, [](const ChordModel* chord) { return chord->notes.front()->isGrace; }))
        return;
    std::vector<NoteModel*> notes;
    for (const ChordModel* chord : _slice.chords)
        std::ranges::copy(chord->visibleNonRestNotes(), std::back_inserter(notes));
    drawFor(notes);
}

void AccidentalEngraver::drawFor(std::span<NoteModel* const> notes, double scale)
{
    std::vector<DisplayNode*> groups;
    double widest = 0;
    for (const StaffModel* staff : _score.staves()) {
        if (auto altered = withAccidentals(notes, *staff); !altered.empty()) {
            groups.push_back(&_sliceView.addChild(drawColumns(assignColumns(std::move(altered)), scale)));
            widest = std::max(widest, groups.back()->width());
        }
    }

    // Every group ends at one edge, so that the noteheads of all staves start together.
    const double end = _sliceState.xCursor.getXForAllStaves() + widest;
    for (DisplayNode* group : groups)
        group->setX(end - group->width());
    _sliceState.xCursor.setXForAllStaves(end + (groups.empty() ? 0 : NOTEHEAD_GAP * scale * _space));
}

std::vector<NoteModel*> AccidentalEngraver::withAccidentals(std::span<NoteModel* const> notes, const StaffModel& staff)
{
    std::vector<NoteModel*> altered;
    std::ranges::copy_if(notes, std::back_inserter(altered),
                         [&](const NoteModel* note) { return note->accidental && note->chord->staff == &staff; });
    return altered;
}

AccidentalEngraver::AccidentalColumns AccidentalEngraver::assignColumns(std::vector<NoteModel*> notes)
{
    sortTopToBottom(notes);
    const auto takeLowest = [&] {
        NoteModel* lowest = notes.back();
        notes.pop_back();
        return lowest;
    };

    const double topLine = notes.front()->line();
    AccidentalColumns columns{{notes.front()}};
    notes.erase(notes.begin());
    if (notes.empty())
        return columns;

    NoteModel* bottom = takeLowest();
    if (topLine - bottom->line() < CLEAR_SPAN) {
        columns.push_back({bottom});
    } else if (!notes.empty() && notes.back()->line() - bottom->line() == 0.5) {
        // The upper note of a second stands on the right, so its accidental does too.
        columns.front().push_back(takeLowest());
        columns.push_back({bottom});
    } else {
        columns.front().push_back(bottom);
    }
    for (NoteModel* inner : notes)
        columns.push_back({inner});
    return columns;
}

std::shared_ptr<DisplayNode> AccidentalEngraver::drawColumns(const AccidentalColumns& columns, double scale) const
{
    auto group = makeNode<DisplayNode>();
    double x = 0;
    for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
        const std::size_t first = group->children().size();
        double width = 0;
        for (const NoteModel* note : *column) {
            Glyph& glyph = group->addChild(_glyphLib.getGlyphForAccidentalType(note->accidental->type));
            glyph.setScale(glyph.scaleX() * scale);
            glyph.setY(lineY(*note->chord->staff, note->line()));
            record(SymbolKind::ACCIDENTAL, _slice.measureSlice, note->chord->staff, glyph);
            width = std::max(width, glyph.width());
        }
        // Centred in their column, which starts at x: nothing hangs before the slice, where the chord before stands.
        for (const auto& glyph : std::span(group->children()).subspan(first))
            glyph->setX(x + width / 2);
        x += width + COLUMN_SPACING;
    }
    return group;
}

} // namespace velmora::notation
