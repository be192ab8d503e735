#pragma once

#include "notation/model/ChordModel.h"
#include "notation/musicxml/AccidentalMemory.h"

#include <map>

namespace velmora::notation {

/// The clef, key, time and accidentals in force on one staff.
class StaffParseState {
public:
    /// Starts with a treble clef, no sharps or flats, and 4/4.
    StaffParseState(ScoreModel& score, StaffModel& staff);

    const TimeModel& time() const { return *_time; }

    void setTime(TimeModel* time) { _time = time; }
    void setKeyAt(int division, KeyModel* key);
    void setClefAt(int division, ClefModel* clef);

    /// Puts the chord on this staff, in its time.
    void stamp(ChordModel& chord);
    /// Voices are read one after the other, so clefs and keys wait for the end of the measure. Call it in order of
    /// time.
    void stampClefAndKey(ChordModel& chord);
    void endMeasure();

    AccidentalMemory accidentals;
    TransposeModel transpose;

private:
    void applyUpTo(int division);
    void applyKey(KeyModel* key);

    StaffModel* _staff;
    ClefModel* _clef;
    KeyModel* _key;
    TimeModel* _time;
    const ClefModel* _previousClefSetToChord = nullptr;
    const KeyModel* _previousKeySetToChord;
    const TimeModel* _previousTimeSetToChord = nullptr;
    std::multimap<int, ClefModel*> _clefsByDivision;
    std::multimap<int, KeyModel*> _keysByDivision;
};

inline constexpr TimeModel ASSUMED_TIME{.beats = 4, .beatType = 4, .isAssumed = true};

} // namespace velmora::notation
