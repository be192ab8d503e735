/*
 * Turns written pitches into MIDI numbers and MIDI numbers back into step names or notes spelled
 * for a key. For the spelling, `getLayoutPitch` looks the pitch class up in the nearest key's
 * scale and falls back on chromatic rules when it is not there.
 */
#include "notation/playback/MidiUtil.h"

#include "notation/model/ChordModel.h"
#include "notation/model/PitchUtil.h"
#include "notation/playback/FifthsType.h"

#include <algorithm>

namespace velmora::notation::MidiUtil {
namespace {

using enum AccidentalType;

constexpr std::array WHITE_KEYS{0, 2, 4, 5, 7, 9, 11};

// The remainder of a negative number is negative in C++, so 12 is added: -1 gives 11.
int pitchClassOf(int semitones)
{
    return (semitones % 12 + 12) % 12;
}

LayoutPitch writeScaleNote(int midiPitch, const LayoutPitch& degree, bool isRaisedSeventh)
{
    // B sharp and C flat lie across the octave line from their letters.
    const int toLetter = pitchClassOf(degree.adjustedMidiVal - degree.midiVal + 6) - 6;
    const bool isSharpOrFlat = degree.accidental == SHARP || degree.accidental == FLAT;
    return {.adjustedMidiVal = midiPitch + toLetter,
            .accidental = isRaisedSeventh ? degree.accidental : std::nullopt,
            .midiVal = midiPitch,
            .keySigAccidental = isSharpOrFlat ? degree.accidental : std::nullopt};
}

LayoutPitch writeChromaticNote(int midiPitch, int tonic)
{
    if (std::ranges::binary_search(WHITE_KEYS, pitchClassOf(midiPitch)))
        return {midiPitch, NATURAL, midiPitch};
    // Only black keys get here, so the neighbour on either side is a natural letter. In C, 61
    // becomes a flat on 62 and 66 a sharp on 65.
    const int interval = pitchClassOf(midiPitch - tonic);
    if (interval == 1 || interval == 3 || interval == 10)
        return {midiPitch + 1, FLAT, midiPitch};
    return {midiPitch - 1, SHARP, midiPitch};
}

} // namespace

int getMIDIPitchValue(const PitchModel& pitch, const TransposeModel* transpose)
{
    // Octave 4 starts at 12 * (4 + 1) = 60. A step without an index counts as C.
    const int octave = pitch.octave + (transpose ? transpose->octaveChange : 0);
    return 12 * (octave + 1) + WHITE_KEYS[PitchUtil::getStepIndex(pitch.keyStep).value_or(0)] + pitch.keyAlter;
}

std::optional<int> getMIDIPitchValue(const NoteModel& note)
{
    if (note.isRest || !note.pitch)
        return std::nullopt;
    return getMIDIPitchValue(*note.pitch, note.chord->staff->part->transpose);
}

PitchStepType getStepFromMIDIPitch(unsigned midiPitch, double preference)
{
    using enum PitchStepType;
    static constexpr std::array SHARPS{C, C_SHARP, D, D_SHARP, E, F, F_SHARP, G, G_SHARP, A, A_SHARP, B};
    static constexpr std::array FLATS{C, D_FLAT, D, E_FLAT, E, F, G_FLAT, G, A_FLAT, A, B_FLAT, B};
    return (preference < 0 ? FLATS : SHARPS)[midiPitch % 12];
}

std::string getStepAndOctaveFromMIDIPitch(unsigned midiPitch)
{
    // The cast comes before the subtraction, which would wrap around in unsigned arithmetic for
    // pitches below 12.
    return std::string(textOf(getStepFromMIDIPitch(midiPitch))) + std::to_string(static_cast<int>(midiPitch / 12) - 1);
}

LayoutPitch getLayoutPitch(int midiPitch, const KeyModel& keySig)
{
    const std::vector<LayoutPitch>& scale = FifthsType::nearestKey(keySig.mode, keySig.fifths).pitches;
    const auto degree = std::ranges::find(scale, pitchClassOf(midiPitch), &LayoutPitch::midiVal);
    // Index 7 exists only in minor keys. In A minor, 68 is found there and is written as a sharp
    // on 67.
    return degree == scale.end() ? writeChromaticNote(midiPitch, scale.front().midiVal)
                                 : writeScaleNote(midiPitch, *degree, degree - scale.begin() == 7);
}

} // namespace velmora::notation::MidiUtil
