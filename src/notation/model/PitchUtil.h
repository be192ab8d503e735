#pragma once

#include "notation/model/AttributeModels.h"
#include "notation/model/NoteModel.h"

/// Staff positions, called lines: the bottom line is 1, a diatonic step is 0.5. A clef without a sign, or a step that
/// is not one of the seven letters, throws `std::runtime_error`.
namespace velmora::notation::PitchUtil {

using ClefSign = std::optional<ClefSymbolType>;

inline constexpr double LINES_PER_OCTAVE = 3.5;

/// The place of a letter in the octave, from 0 for C to 6 for B; none for any other step.
std::optional<int> getStepIndex(std::optional<PitchStepType> step);
/// Diatonic steps from the second pitch up to the first.
int stepsBetween(const PitchModel& first, const PitchModel& second);

double getLineFromPitchModel(const ClefModel& clef, const PitchModel& pitch);
double getLineFromPitch(double lineOfC, int octaveOfC, std::optional<PitchStepType> step, int octave);

// The C from which a clef counts its notes.
double getLineKeyCFromClef(ClefSign sign, double clefLine);
double getLineKeyCFromClefModel(const ClefModel& clef);
int getOctaveKeyCFromClef(ClefSign sign, int octaveChange = 0);
int getOctaveKeyCFromClefModel(const ClefModel& clef);

// Where a sign usually stands.
double getClefLine(ClefSign sign, double offset = 0);
int getClefOctave(ClefSign sign, int offset = 0);

// The C inside the staff from which key signatures are placed.
double getClefLineKeyC(ClefSign sign, double clefLine);
int getClefOctaveKeyC(ClefSign sign, int octave);

bool getKeySignatureSharpsDescend(double lineOfKeyC);
/// The line of the n-th sharp (1 to 7) or flat (-1 to -7) of a key signature.
double getLineFromFifthsIndex(int fifthsIndex, double lineOfKeyC, bool sharpsDescend = true);

/// Goes by letter and octave alone. False when either note has no pitch.
bool isNoteHigherPitch(const NoteModel& first, const NoteModel& second);

std::string getPitchNameFromMidiVal(unsigned midiVal, bool withOctave = false);

} // namespace velmora::notation::PitchUtil
