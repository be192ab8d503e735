/*
 * Turns clefs, pitches and key signatures into staff lines, where a line is 1 and a diatonic step
 * 0.5. Most functions add an offset from geometryOf to a clef's line or octave. To place a pitch,
 * the line and octave of a reference C are found from the clef, and the pitch is then counted from
 * there. A clef without a sign makes geometryOf throw, and with it each function that uses it.
 */
#include "notation/model/PitchUtil.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::notation::PitchUtil {
namespace {

constexpr int MIDDLE_OCTAVE = 4;

/// The two reference Cs are offsets from the clef's line and octave.
struct ClefGeometry {
    // The defaults serve the C clef, whose own line is that of middle C.
    double standardLine = 3;
    int standardOctave = MIDDLE_OCTAVE;
    double pitchCLine = 0;
    int pitchCOctave = 0;
    double keyCLine = 0;
    int keyCOctave = 0;
};

ClefGeometry geometryOf(ClefSign sign)
{
    if (!sign)
        throw std::runtime_error("unexpected clef sign: null");
    switch (*sign) {
    case ClefSymbolType::G:
        return {.standardLine = 2, .pitchCLine = -2, .keyCLine = 1.5, .keyCOctave = 1};
    case ClefSymbolType::F:
        return {.standardLine = 4, .standardOctave = 3, .pitchCLine = -1.5, .pitchCOctave = -1, .keyCLine = -1.5};
    case ClefSymbolType::NEUTRAL:
        return {.pitchCLine = 0.5, .pitchCOctave = 1, .keyCLine = 0.5, .keyCOctave = 1};
    case ClefSymbolType::TAB:
        return {.standardLine = 5};
    default:
        return {};
    }
}

} // namespace

std::optional<int> getStepIndex(std::optional<PitchStepType> step)
{
    using enum PitchStepType;
    static constexpr std::array LETTERS{C, D, E, F, G, A, B};
    // An empty step equals no letter, so it gives nullopt, as sharps and flats do.
    const auto found = std::find(LETTERS.begin(), LETTERS.end(), step);
    return found == LETTERS.end() ? std::nullopt : std::optional(static_cast<int>(found - LETTERS.begin()));
}

int stepsBetween(const PitchModel& first, const PitchModel& second)
{
    const auto steps = [](const PitchModel& pitch) {
        // C4 is 28 and B3 is 27, one step apart. Alterations are ignored, and a step without an
        // index counts as C.
        return pitch.octave * 7 + getStepIndex(pitch.keyStep).value_or(0);
    };
    return steps(first) - steps(second);
}

double getLineFromPitchModel(const ClefModel& clef, const PitchModel& pitch)
{
    return getLineFromPitch(getLineKeyCFromClefModel(clef), getOctaveKeyCFromClefModel(clef), pitch.keyStep,
                            pitch.octave);
}

double getLineFromPitch(double lineOfC, int octaveOfC, std::optional<PitchStepType> step, int octave)
{
    const auto stepIndex = getStepIndex(step);
    if (!stepIndex)
        throw std::runtime_error("unexpected pitch step");
    return lineOfC + (octave - octaveOfC) * LINES_PER_OCTAVE + *stepIndex * 0.5;
}

double getLineKeyCFromClef(ClefSign sign, double clefLine)
{
    return clefLine + geometryOf(sign).pitchCLine;
}

double getLineKeyCFromClefModel(const ClefModel& clef)
{
    return getLineKeyCFromClef(clef.sign, clef.line);
}

int getOctaveKeyCFromClef(ClefSign sign, int octaveChange)
{
    return MIDDLE_OCTAVE + octaveChange + geometryOf(sign).pitchCOctave;
}

int getOctaveKeyCFromClefModel(const ClefModel& clef)
{
    return getOctaveKeyCFromClef(clef.sign, clef.octaveChange);
}

double getClefLine(ClefSign sign, double offset)
{
    return geometryOf(sign).standardLine + offset;
}

int getClefOctave(ClefSign sign, int offset)
{
    return geometryOf(sign).standardOctave + offset;
}

double getClefLineKeyC(ClefSign sign, double clefLine)
{
    return clefLine + geometryOf(sign).keyCLine;
}

int getClefOctaveKeyC(ClefSign sign, int octave)
{
    return octave + geometryOf(sign).keyCOctave;
}

bool getKeySignatureSharpsDescend(double lineOfKeyC)
{
    return !(lineOfKeyC >= 4);
}

double getLineFromFifthsIndex(int fifthsIndex, double lineOfKeyC, bool sharpsDescend)
{
    // From the seventh flat to the seventh sharp.
    using Offsets = std::array<double, 15>;
    static constexpr Offsets DESCENDING{-2, 0, -1.5, 0.5, -1, 1, -0.5, 0, 1.5, 0, 2, 0.5, -1, 1, -0.5};
    static constexpr Offsets ASCENDING{1.5, 0, 2, 0.5, -1, 1, -0.5, 0, -2, 0, -1.5, 0.5, -1, 1, -0.5};
    if (fifthsIndex < -7 || fifthsIndex > 7)
        return lineOfKeyC;
    return lineOfKeyC + (sharpsDescend ? DESCENDING : ASCENDING)[fifthsIndex + 7];
}

bool isNoteHigherPitch(const NoteModel& first, const NoteModel& second)
{
    // Compares staff steps, so C sharp is not higher than C in the same octave. A note without a
    // pitch gives false.
    return first.pitch && second.pitch && stepsBetween(*first.pitch, *second.pitch) > 0;
}

std::string getPitchNameFromMidiVal(unsigned midiVal, bool withOctave)
{
    static constexpr std::array NAMES{"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    // 60 gives "C4". The cast precedes the subtraction so that 0 gives "C-1", where unsigned
    // arithmetic would wrap.
    return NAMES[midiVal % 12] + (withOctave ? std::to_string(static_cast<int>(midiVal / 12) - 1) : "");
}

} // namespace velmora::notation::PitchUtil
