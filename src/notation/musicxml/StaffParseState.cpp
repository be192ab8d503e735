/*
 * Tracks what is in force on one staff and hands it to the chords. A time signature takes effect
 * at once, while clefs and keys wait in maps by division until `stampClefAndKey` or `endMeasure`
 * reaches them.
 */
#include "notation/musicxml/StaffParseState.h"

#include "notation/model/ScoreModel.h"

#include <utility>

namespace velmora::notation {

// The previous key starts as the assumed one, so the first chord does not report it as a change;
// the previous clef starts as null, so the first clef is reported.
StaffParseState::StaffParseState(ScoreModel& score, StaffModel& staff)
    : _staff(&staff), _clef(score.add(ClefModel{
                          .sign = ClefSymbolType::G, .line = 2, .printStyle = {.font = &score.appearance.wordFont}})),
      _key(score.add(KeyModel{.printStyle = _clef->printStyle})), _time(score.add(ASSUMED_TIME)),
      _previousKeySetToChord(_key)
{}

void StaffParseState::setKeyAt(int division, KeyModel* key)
{
    _keysByDivision.emplace(division, key);
}

void StaffParseState::setClefAt(int division, ClefModel* clef)
{
    _clefsByDivision.emplace(division, clef);
}

void StaffParseState::stamp(ChordModel& chord)
{
    chord.staff = _staff;
    chord.timeSig = _time;
    chord.timeSigChanged |= std::exchange(_previousTimeSetToChord, _time) != _time;
    // The assumed 4/4 is not reported as a change, even on the first chord.
    chord.timeSigChanged &= !_time->isAssumed;
}

void StaffParseState::stampClefAndKey(ChordModel& chord)
{
    applyUpTo(chord.chordSlice->startDivisionIndex);
    chord.clef = _clef;
    chord.clefChanged = std::exchange(_previousClefSetToChord, _clef) != _clef;
    chord.keySig = _key;
    chord.keySigChanged |= std::exchange(_previousKeySetToChord, _key) != _key;
}

void StaffParseState::endMeasure()
{
    // A change after the last chord still has to hold in the next measure.
    applyUpTo(std::numeric_limits<int>::max());
    accidentals.startMeasure();
}

void StaffParseState::applyUpTo(int division)
{
    // Of two clefs at one division, the one set last wins, as equal keys keep their order.
    while (!_clefsByDivision.empty() && _clefsByDivision.begin()->first <= division)
        _clef = _clefsByDivision.extract(_clefsByDivision.begin()).mapped();
    while (!_keysByDivision.empty() && _keysByDivision.begin()->first <= division)
        applyKey(_keysByDivision.extract(_keysByDivision.begin()).mapped());
}

void StaffParseState::applyKey(KeyModel* key)
{
    // Going from three sharps to none cancels 3, so this must read `_key` before it is replaced.
    if (key->fifths == 0 && key->cancelledFifths == 0)
        key->cancelledFifths = _key->fifths;
    _key = key;
    accidentals.startKey();
}

} // namespace velmora::notation
