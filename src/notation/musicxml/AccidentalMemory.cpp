/*
 * Decides which accidentals a staff's notes need by comparing each alteration with the one last
 * seen on that step, or with the key signature. `markNote` keeps a written accidental or chooses
 * one, then remembers the result for the notes that follow. The memory spans two measures, so
 * `startMeasure` has to be called between the notes of one measure and the next.
 */
#include "notation/musicxml/AccidentalMemory.h"

#include "notation/model/PitchUtil.h"
#include "notation/model/ScoreModel.h"

namespace velmora::notation {

int AccidentalUtil::getKeyAlterFromKeySignature(const PitchModel& pitch, const KeyModel& key)
{
    // For C to B, the place in the order of sharps; flats come in the opposite order.
    static constexpr std::array SHARP_NUMBER{2, 4, 6, 1, 3, 5, 7};
    const auto step = PitchUtil::getStepIndex(pitch.keyStep);
    if (!step)
        return 0;
    // With two sharps, F (1) and C (2) are raised, while G (3) is not.
    if (key.fifths >= SHARP_NUMBER[*step])
        return 1;
    // With two flats, B (8 - 7 = 1) and E (8 - 6 = 2) are lowered, while A (8 - 5 = 3) is not.
    return -key.fifths >= 8 - SHARP_NUMBER[*step] ? -1 : 0;
}

int AccidentalUtil::getKeyAlterFromAccidental(const AccidentalModel& accidental)
{
    using enum AccidentalType;
    // An accidental without a type counts as a natural.
    switch (accidental.type.value_or(NATURAL)) {
    case DOUBLE_SHARP:
    case SHARP_SHARP:
        return 2;
    case SHARP:
    case NATURAL_SHARP:
        return 1;
    case FLAT:
    case NATURAL_FLAT:
        return -1;
    case FLAT_FLAT:
        return -2;
    default:
        return 0;
    }
}

std::optional<AccidentalType> AccidentalUtil::getAccidentalType(int alter)
{
    using enum AccidentalType;
    static constexpr std::array TYPES{FLAT_FLAT, FLAT, NATURAL, SHARP, SHARP_SHARP};
    return alter >= -2 && alter <= 2 ? std::optional(TYPES[alter + 2]) : std::nullopt;
}

std::optional<AccidentalModel> AccidentalUtil::getAccidentalModel(int actualAlter, int expectedAlter)
{
    const auto type = getAccidentalType(actualAlter);
    return type && actualAlter != expectedAlter ? std::optional(AccidentalModel{.type = type}) : std::nullopt;
}

namespace {

// Searches from the newest entry, since a later alteration overrides an earlier one.
std::optional<int> lastAlter(const std::vector<PitchModel>& seen, const PitchModel& pitch, bool inAnyOctave)
{
    for (auto other = seen.rbegin(); other != seen.rend(); ++other)
        if (other->keyStep == pitch.keyStep && (inAnyOctave || other->octave == pitch.octave))
            return other->keyAlter;
    return std::nullopt;
}

} // namespace

void AccidentalMemory::startMeasure()
{
    // The ended measure becomes the previous one, and the clear then drops the one before it.
    std::swap(_current, _previous);
    _current.clear();
}

void AccidentalMemory::markNote(NoteModel& note, const KeyModel& key, const ScoreModel& score)
{
    if (!note.pitch)
        return;
    if (note.accidental) {
        if (!note.isRest)
            remember(*note.pitch, AccidentalUtil::getKeyAlterFromAccidental(*note.accidental));
    } else if (!note.pitch->unpitched) {
        // Chosen before the note is remembered, or the note would find its own alteration and
        // never need a sign.
        note.accidental = accidentalFor(*note.pitch, key, score);
        remember(*note.pitch, note.pitch->keyAlter);
    }
}

void AccidentalMemory::remember(const PitchModel& pitch, int alter)
{
    // Changes the stored copy; the note's own pitch stays as it was.
    _current.emplace_back(pitch).keyAlter = alter;
}

std::optional<AccidentalModel> AccidentalMemory::accidentalFor(const PitchModel& pitch, const KeyModel& key,
                                                               const ScoreModel& score) const
{
    // In a key of one sharp, an F natural (0 against 1) gets a sign. A second one in the same
    // octave and measure is compared with the first (0 against 0) and gets none.
    const int inKey = AccidentalUtil::getKeyAlterFromKeySignature(pitch, key);
    if (const auto required =
            AccidentalUtil::getAccidentalModel(pitch.keyAlter, lastAlter(_current, pitch, false).value_or(inKey)))
        return required;

    // From here on a sign is only a courtesy. In C major, an F natural an octave above an F sharp
    // needs none, but gets one if octaves are compared together.
    std::optional<int> lastHeard = lastAlter(_current, pitch, score.showCourtesyAccidentalsAcrossOctaves);
    if (!lastHeard && score.showCourtesyAccidentalsOnNextBar)
        lastHeard = lastAlter(_previous, pitch, score.showCourtesyAccidentalsAcrossOctaves);
    // When nothing was heard, the pitch is compared with itself, which yields no sign.
    return AccidentalUtil::getAccidentalModel(pitch.keyAlter, lastHeard.value_or(pitch.keyAlter));
}

} // namespace velmora::notation
