/*
 * Gives tests music and the key strokes that play it. The strokes in studyStrokes() are written by
 * hand to match study(), so the two must change together, while flawlessStrokes() works its
 * strokes out from whatever score is rendered. Times are milliseconds from the start of the score.
 */
#pragma once

#include "app/player/PlayerFixture.h"
#include "app/player/ScoreNotes.h"
#include "notation/playback/MidiUtil.h"

namespace velmora {

enum Pitch { C3 = 48, G3 = 55, C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69 };

/// Four measures marked 100 to the quarter, at which they last 9600 ms.
inline std::string study()
{
    using namespace notation::musicxml;
    return solo({"<sound tempo='100'/>" + note("C4") + note("D4") + note("E4") + note("F4"),
                 note("G4", 8) + note("E4", 8), note("D4", 2) + note("E4", 2) + note("F4") + note("D4", 8),
                 note("C4", 16)});
}

inline std::vector<Stroke> studyStrokes()
{
    // A quarter lasts 600 ms and a measure 2400, so the second half note of measure 2 falls on
    // 2400 + 1200 = 3600.
    return {{C4, 0},    {D4, 600},  {E4, 1200}, {F4, 1800}, {G4, 2400}, {E4, 3600},
            {D4, 4800}, {E4, 5100}, {F4, 5400}, {D4, 6000}, {C4, 7200}};
}

/// How a flawless pianist plays the rendered score, timed by the play clock's own tempo map. Ask once the take runs.
inline std::vector<Stroke> flawlessStrokes(const EngravoAdapter& engravo)
{
    using namespace notation;
    const auto timeOf = [&](const NoteModel& note, int divisions) -> double {
        const ChordSliceModel& slice = *note.chord->chordSlice;
        return engravo.getAdjustedTimeFromDivision({slice.measureSlice->id, slice.startDivisionIndex + divisions});
    };
    std::vector<Stroke> strokes;
    std::map<int, std::size_t> lastStrokeOf;
    for (const NoteModel* note : musicxml::notesOf(*engravo.score())) {
        if (!note->chord->visible() || !isAttacked(*note))
            continue;
        // Tied notes are one stroke, held until the last of them ends.
        const NoteModel* last = note;
        while (tiedContinuation(*last))
            last = tiedContinuation(*last);
        const Stroke stroke{*MidiUtil::getMIDIPitchValue(*note), timeOf(*note, 0), timeOf(*last, last->duration)};
        if (lastStrokeOf.contains(stroke.pitch)) {
            Stroke& earlier = strokes[lastStrokeOf[stroke.pitch]];
            // One key cannot be pressed twice at once. Notes of 600 and 1200 ms that start
            // together become one stroke of 1200 ms; if the second starts at 300 instead, the
            // first is let go at 300. A grace note is not merged into an earlier stroke, nor is a
            // note into a stroke of no length.
            if (const bool isUnison = earlier.down == stroke.down && earlier.up > earlier.down && !note->isGrace;
                isUnison) {
                earlier.up = std::max(earlier.up, stroke.up);
                continue;
            }
            earlier.up = std::min(earlier.up, stroke.down);
        }
        lastStrokeOf[stroke.pitch] = strokes.size();
        strokes.push_back(stroke);
    }
    return strokes;
}

} // namespace velmora
