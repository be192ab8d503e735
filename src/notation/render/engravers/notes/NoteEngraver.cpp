/*
 * Sorts the notes of a slice into columns, then places the columns from left to right by moving
 * the shared x cursor. Sorting has to be complete before anything is placed, since rests and
 * clashes between voices are settled on the filled columns. Graces are placed first, followed by
 * the accidentals of the notes they lead to, and then the left, centre and right columns.
 */
#include "notation/render/engravers/notes/NoteEngraver.h"

#include "notation/model/PitchUtil.h"
#include "notation/render/engravers/notes/AccidentalEngraver.h"

#include <algorithm>
#include <map>

namespace velmora::notation {

namespace {

constexpr double GRACE_COLUMN_EXTRA = 8;
/// In staff spaces, between two grace notes of one voice.
constexpr double GRACE_SPACING = 0.4;
constexpr double CROSSED_VOICES_EXTRA = 1;

bool isGrace(const ChordModel* chord)
{
    return !chord->notes.empty() && chord->notes.front()->isGrace;
}

bool isOtherVoiceOfStaff(const NoteModel& note, const NoteModel& other)
{
    return other.chord->staff == note.chord->staff && other.chord->voiceIndex != note.chord->voiceIndex;
}

// Two voices can show a single head only if it has the same dots and the same kind of notehead for
// both.
bool canShareNotehead(const NoteModel& first, const NoteModel& second)
{
    return first.numDots == second.numDots && isHalfOrWhole(first) == isHalfOrWhole(second);
}

/// Upper voices keep above the others and lower ones below.
double restLineBeside(const NoteModel& rest, double otherLine)
{
    const double distance = isHalfOrWhole(rest) ? 2 : 3;
    if (isLowerVoiceAt(*rest.chord))
        return otherLine >= 4 ? 1 : otherLine - distance;
    return otherLine < 2 ? 4 : otherLine + distance;
}

void turnStemByVoice(ChordModel& chord)
{
    const DirectionType direction = isLowerVoiceAt(chord) ? DirectionType::DOWN : DirectionType::UP;
    chord.stemDirection = direction;
    if (!chord.beamGroup)
        return;
    // The voice's other chords under the beam turn as well, or their stems would point both ways.
    for (const BeamModel* beam : chord.beamGroup->beams)
        for (ChordModel* beamed : beam->chords)
            if (beamed->voiceIndex == chord.voiceIndex)
                beamed->stemDirection = direction;
}

} // namespace

void NoteEngraver::render()
{
    assignGraceColumns();
    for (const ChordModel* chord : _slice.chords)
        if (!isGrace(chord))
            assignColumns(*chord);
    fixVoiceStems();

    placeGraces();
    placeColumn(_left);
    // Taken after the left column, so that it marks where the centre noteheads start.
    _sliceState.xAnchor = _sliceState.xCursor.max();
    placeColumn(_center, _addExtraCenterRightPadding ? CROSSED_VOICES_EXTRA : 0);
    placeColumn(_right);
}

void NoteEngraver::assignColumns(const ChordModel& chord)
{
    std::ranges::copy_if(chord.notes, std::back_inserter(_center), &NoteModel::isRest);

    // Seconds alternate sides of the stem, starting from the end away from its tip.
    const bool up = hasStemUp(chord);
    NoteDirectionCursor notes = stateOf(chord).directionCursor();
    notes.seekDirection = up ? DirectionType::UP : DirectionType::DOWN;
    notes.seekToStart();
    double lastCentredLine = NaN;
    while (NoteModel* note = notes.moveNext()) {
        const bool clashes = std::abs(note->line() - lastCentredLine) <= 0.5;
        (!clashes ? _center : up ? _right : _left).push_back(note);
        lastCentredLine = clashes ? NaN : note->line();
    }
}

void NoteEngraver::assignGraceColumns()
{
    std::map<std::pair<int, std::uint32_t>, std::vector<const ChordModel*>> byVoice;
    for (const ChordModel* chord : _slice.chords)
        if (isGrace(chord))
            byVoice[{chord->staff->index, chord->voiceIndex}].push_back(chord);
    // Sized before the iterators below are taken, as a resize could invalidate them.
    for (const auto& [voice, chords] : byVoice)
        _graces.resize(std::max(_graces.size(), chords.size()));
    for (const auto& [voice, chords] : byVoice) {
        // Counted from the end, so that all voices finish next to the main notes: beside a voice
        // with three graces, a single grace goes in the third column.
        auto column = _graces.end() - std::ssize(chords);
        for (const ChordModel* chord : chords)
            std::ranges::copy(chord->visibleNonRestNotes(), std::back_inserter(*column++));
    }
}

void NoteEngraver::fixVoiceStems()
{
    for (ChordModel* chord : _slice.chords)
        if (chord->isPlayable() && countVoicesAt(*chord) > 1)
            turnStemByVoice(*chord);

    // Collected first and moved afterwards: changing a column while it is being looped over would
    // break the iteration, and this way each note is judged against the same columns.
    Column displaced;
    for (const Column* column : {&_left, &_center, &_right}) {
        for (NoteModel* note : *column) {
            if (note->isRest)
                placeRest(*note);
            if (needsDisplacement(*note))
                displaced.push_back(note);
        }
    }
    for (NoteModel* note : displaced)
        if (_center.removeOne(note))
            _right.push_back(note);
}

void NoteEngraver::placeRest(NoteModel& rest) const
{
    for (const NoteModel* other : _center)
        if (other->printObject && isOtherVoiceOfStaff(rest, *other))
            rest.restPlacement = restLineBeside(rest, other->line());
}

// Besides its answer, this sets the flag that widens the centre column, so it has to run before
// that column is placed.
bool NoteEngraver::needsDisplacement(const NoteModel& note)
{
    if (!note.pitch)
        return false;

    bool displace = false;
    for (const Column* column : {&_left, &_center, &_right}) {
        for (const NoteModel* other : *column) {
            if (!other->pitch || !isOtherVoiceOfStaff(note, *other))
                continue;
            const int steps = PitchUtil::stepsBetween(*note.pitch, *other->pitch);
            // Of two voices only the one with the higher index moves, so the two never step aside
            // for each other at once.
            const bool givesWay = note.chord->voiceIndex > other->chord->voiceIndex;
            if (steps == 0) {
                displace |= givesWay && !canShareNotehead(note, *other);
                break;
            }
            if (givesWay && steps >= -1) {
                _addExtraCenterRightPadding |= PitchUtil::isNoteHigherPitch(note, *other);
                displace = true;
                break;
            }
        }
    }
    return displace;
}

// The notes of a column share one x, since the cursor moves only after the loop. Widths of 10 and
// 12 advance it by 10, or by 12 for graces; a column of rests alone does not move it.
void NoteEngraver::placeColumn(const Column& column, double padding)
{
    std::optional<double> advance;
    for (NoteModel* note : column) {
        if (note->isRest)
            continue;
        const double width = placeNote(*note).width();
        // The picture of a grace note holds its stem and flag, which the next column must clear.
        advance = note->isGrace ? std::max(advance.value_or(width), width) : std::min(advance.value_or(width), width);
    }
    if (advance)
        _sliceState.xCursor.setXForAllStaves(_sliceState.xCursor.max() + *advance + padding);
}

void NoteEngraver::placeGraces()
{
    if (_graces.empty())
        return;
    AccidentalEngraver accidentals(_slice, _sliceState, _sliceView, _locator, _glyphLib);
    for (const Column& column : _graces) {
        accidentals.drawFor(column, _appearance.graceNotePercentSize);
        placeColumn(column, &column == &_graces.back() ? GRACE_COLUMN_EXTRA : GRACE_SPACING * _space);
    }
    // The accidentals of the notes that the graces lead to stand between the two.
    std::vector<NoteModel*> notes;
    // AccidentalEngraver::render returns early for a slice with graces, so without this step these
    // notes would have no accidentals.
    for (const ChordModel* chord : _slice.chords)
        if (!isGrace(chord))
            std::ranges::copy(chord->visibleNonRestNotes(), std::back_inserter(notes));
    accidentals.drawFor(notes);
}

// Starts at the cursor's maximum over the staves, so that the heads of a column line up across
// them.
const NoteView& NoteEngraver::placeNote(NoteModel& note)
{
    const ChordModel& chord = *note.chord;
    const auto view = makeNode<NoteView>(note);
    view->addChild(note.isGrace ? _glyphLib.getGlyph(hasStemUp(chord) ? GlyphType::GRACE_UP : GlyphType::GRACE_DOWN)
                                : _glyphLib.getGlyphForNoteType(note.type));
    const double line = note.line();
    placeFromLeft(*view, _sliceState.xCursor.max(), lineY(*chord.staff, line));
    _locator.setViewByNote(view, note);
    _sliceState.getStaffUsage(*chord.staff).setLineUsed(line);
    addToChord(chord, view);
    record(SymbolKind::NOTEHEAD, chord.chordSlice->measureSlice, chord.staff, *view);
    return *view;
}

} // namespace velmora::notation
