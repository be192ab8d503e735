/*
 * Visits the chords of every measure and fills in missing stem directions. The first undecided
 * chord of a beam settles the whole beam, so the others are found done when their turn comes; the
 * rest are decided one by one.
 */
#include "notation/musicxml/StemDirectionCalculator.h"

#include "notation/model/EngravoError.h"

#include <algorithm>

namespace velmora::notation::StemDirectionCalculator {
namespace {

using Chords = std::vector<ChordModel*>;

/// Away from the note that lies farthest from the middle line.
DirectionType directionOnOneStaff(const Chords& chords)
{
    double highest = -Infinity;
    double lowest = Infinity;
    for (const ChordModel* chord : chords) {
        for (const NoteModel* note : chord->notes) {
            const double line = note->line();
            highest = std::max(highest, line);
            lowest = std::min(lowest, line);
        }
    }
    const double middle = chords.front()->staff->middleLine();
    return highest - middle >= middle - lowest ? DirectionType::DOWN : DirectionType::UP;
}

void calculateDirectionForBeam(const Chords& chords)
{
    const auto [upper, lower] = outerStaves(chords);
    // Across two staves the stems point at each other, with the beam between them.
    const DirectionType onUpper = upper == lower ? directionOnOneStaff(chords) : DirectionType::DOWN;
    for (ChordModel* chord : chords) {
        if (chord->staff != upper && chord->staff != lower)
            throw EngravoParseError("A maximum of two staves are supported for beams.");
        // This also replaces a direction that a chord of the beam already had.
        chord->stemDirection = chord->staff == upper ? onUpper : DirectionType::UP;
    }
}

void calculateDirectionForUnbeamed(ChordModel& chord)
{
    double height = 0;
    for (const NoteModel* note : chord.visibleNonRestNotes()) {
        // Heights add up with their sign: two lines above and one below give 1, so DOWN. A chord
        // of rests stays at 0, also DOWN, and gets no stem.
        height += note->line() - chord.staff->middleLine();
        if (!chord.stem && (!note->type || proportionalValue(*note->type) < 1))
            chord.stem.emplace();
    }
    chord.stemDirection = height >= 0 ? DirectionType::DOWN : DirectionType::UP;
}

void calculateDirectionForChord(ChordModel& chord)
{
    if (!chord.stemDirection && chord.beamGroup)
        calculateDirectionForBeam(chord.beamGroup->parentBeam()->chords);
    // A chord can be in a group through a higher beam alone, where the rule above does not reach it.
    if (!chord.stemDirection)
        calculateDirectionForUnbeamed(chord);
}

} // namespace

void calculateStemDirections(ScoreModel& score)
{
    for (const MeasureSliceModel* measure : score.measures())
        for (const ChordSliceModel* slice : measure->chordSlices)
            for (ChordModel* chord : slice->chords)
                calculateDirectionForChord(*chord);
}

} // namespace velmora::notation::StemDirectionCalculator
