#pragma once

#include "notation/model/AttributeModels.h"
#include "notation/model/NoteModel.h"

namespace velmora::notation {

struct ScoreModel;

namespace AccidentalUtil {

int getKeyAlterFromKeySignature(const PitchModel& pitch, const KeyModel& key);
int getKeyAlterFromAccidental(const AccidentalModel& accidental);
std::optional<AccidentalType> getAccidentalType(int alter);
/// None when the alteration is the expected one, or has no sign.
std::optional<AccidentalModel> getAccidentalModel(int actualAlter, int expectedAlter);

} // namespace AccidentalUtil

/// The alterations that a reader of one staff has seen in this measure and the one before.
class AccidentalMemory {
public:
    void startMeasure();
    /// A key signature restates every step, so what the measure altered before it no longer holds.
    void startKey() { _current.clear(); }
    /// Gives a note that has none written the accidental it needs under the score's courtesy rules, and remembers
    /// what the note's accidental says. A reader hears every voice at once, so call it in order of time.
    void markNote(NoteModel& note, const KeyModel& key, const ScoreModel& score);

private:
    void remember(const PitchModel& pitch, int alter);
    std::optional<AccidentalModel> accidentalFor(const PitchModel& pitch, const KeyModel& key,
                                                 const ScoreModel& score) const;

    std::vector<PitchModel> _current;
    std::vector<PitchModel> _previous;
};

} // namespace velmora::notation
