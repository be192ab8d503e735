/*
 * Defines the values that notes, beams, accidentals and tuplets are built from, and pairs each
 * with its text. The order of the note values carries meaning: proportionalValue computes a length
 * from an enumerator's number, and getAllTypes hands out the values in the order of their table.
 * The other enums are plain sets of names. A new enumerator needs an entry in the table beside it.
 */
#pragma once

#include "platform/core/Enum.h"

// What notes and chords are made of. The texts are MusicXML's wherever it has one.
namespace velmora::notation {

// clang-format off
enum class AccidentalType {
    // Signs that alter a note alike can still be separate values: DOUBLE_SHARP and SHARP_SHARP
    // both raise it by two semitones but are different signs, and FLAT_FLAT and DOUBLE_FLAT are
    // also kept apart. Compare against both where the effect matters and not the sign.
    SHARP, NATURAL, FLAT, DOUBLE_SHARP, SHARP_SHARP, FLAT_FLAT, NATURAL_SHARP, NATURAL_FLAT, QUARTER_FLAT,
    QUARTER_SHARP, THREE_QUARTERS_FLAT, THREE_QUARTERS_SHARP, SHARP_DOWN, SHARP_UP, NATURAL_DOWN, NATURAL_UP, FLAT_DOWN,
    FLAT_UP, DOUBLE_SHARP_DOWN, DOUBLE_SHARP_UP, FLAT_FLAT_DOWN, FLAT_FLAT_UP, ARROW_DOWN, ARROW_UP, TRIPLE_SHARP,
    TRIPLE_FLAT, SLASH_QUARTER_SHARP, SLASH_SHARP, SLASH_FLAT, DOUBLE_SLASH_FLAT, SHARP_1, SHARP_2, SHARP_3, SHARP_5,
    FLAT_1, FLAT_2, FLAT_3, FLAT_4, SORI, KORON, DOUBLE_FLAT
};
constexpr auto enumTexts(AccidentalType)
{
    using enum AccidentalType;
    return enumTable<AccidentalType>({
        {SHARP, "sharp"}, {NATURAL, "natural"}, {FLAT, "flat"}, {DOUBLE_SHARP, "double-sharp"},
        {SHARP_SHARP, "sharp-sharp"}, {FLAT_FLAT, "flat-flat"}, {NATURAL_SHARP, "natural-sharp"},
        {NATURAL_FLAT, "natural-flat"}, {QUARTER_FLAT, "quarter-flat"}, {QUARTER_SHARP, "quarter-sharp"},
        {THREE_QUARTERS_FLAT, "three-quarters-flat"}, {THREE_QUARTERS_SHARP, "three-quarters-sharp"}, {SHARP_DOWN, "sharp-down"}, {SHARP_UP, "sharp-up"}, {NATURAL_DOWN, "natural-down"}, {NATURAL_UP, "natural-up"}, {FLAT_DOWN, "flat-down"}, {FLAT_UP, "flat-up"}, {DOUBLE_SHARP_DOWN, "double-sharp-down"}, {DOUBLE_SHARP_UP, "double-sharp-up"}, {FLAT_FLAT_DOWN, "flat-flat-down"}, {FLAT_FLAT_UP, "flat-flat-up"}, {ARROW_DOWN, "arrow-down"}, {ARROW_UP, "arrow-up"}, {TRIPLE_SHARP, "triple-sharp"}, {TRIPLE_FLAT, "triple-flat"}, {SLASH_QUARTER_SHARP, "slash-quarter-sharp"}, {SLASH_SHARP, "slash-sharp"}, {SLASH_FLAT, "slash-flat"}, {DOUBLE_SLASH_FLAT, "double-slash-flat"}, {SHARP_1, "sharp-1"}, {SHARP_2, "sharp-2"}, {SHARP_3, "sharp-3"}, {SHARP_5, "sharp-5"}, {FLAT_1, "flat-1"}, {FLAT_2, "flat-2"}, {FLAT_3, "flat-3"}, {FLAT_4, "flat-4"}, {SORI, "sori"}, {KORON, "koron"}, {DOUBLE_FLAT, "double-flat"}});
}

// The texts are the short forms "accel" and "rit", which cannot be derived from the names.
enum class BeamFanType { ACCELERATION, DECELERATION, NONE };
constexpr auto enumTexts(BeamFanType)
{
    using enum BeamFanType;
    return enumTable<BeamFanType>({{ACCELERATION, "accel"}, {DECELERATION, "rit"}, {NONE, "none"}});
}

enum class BeamType { CROSS_NOTE, FORWARD_HOOK, BACKWARD_HOOK };
constexpr auto enumTexts(BeamType)
{
    using enum BeamType;
    return enumTable<BeamType>({
        {CROSS_NOTE, "cross-note"}, {FORWARD_HOOK, "forward-hook"}, {BACKWARD_HOOK, "backward-hook"}});
}

// The last two texts are in camel case, unlike the hyphenated ones of the other tables.
enum class DirectionType { UP, DOWN, LEFT, RIGHT, TO_FLAGS, FROM_FLAGS };
constexpr auto enumTexts(DirectionType)
{
    using enum DirectionType;
    return enumTable<DirectionType>({
        {UP, "up"}, {DOWN, "down"}, {LEFT, "left"}, {RIGHT, "right"}, {TO_FLAGS, "toFlags"}, {FROM_FLAGS, "fromFlags"}});
}

// Keep these shortest first and without gaps, each twice the one before, since proportionalValue
// shifts by the enumerator's number. A shorter value put in front would move all the others up by
// one and double their results, unless the divisor there is doubled too.
enum class NoteType { _256TH, _128TH, _64TH, _32ND, _16TH, EIGHTH, QUARTER, HALF, WHOLE, BREVE, LONG };
constexpr auto enumTexts(NoteType)
{
    using enum NoteType;
    return enumTable<NoteType>({
        {_256TH, "256th"}, {_128TH, "128th"}, {_64TH, "64th"}, {_32ND, "32nd"}, {_16TH, "16th"}, {EIGHTH, "eighth"},
        {QUARTER, "quarter"}, {HALF, "half"}, {WHOLE, "whole"}, {BREVE, "breve"}, {LONG, "long"}});
}

// PitchUtil::getStepIndex knows only the seven plain letters. A step such as C_SHARP has no index
// there, and getLineFromPitch throws for it, so a pitch to be placed on a staff needs a plain
// letter, with its alteration in PitchModel::keyAlter.
enum class PitchStepType {
    A, A_SHARP, A_FLAT, B, B_SHARP, B_FLAT, C, C_SHARP, C_FLAT, D, D_SHARP, D_FLAT, E, E_SHARP, E_FLAT, F, F_SHARP,
    F_FLAT, G, G_SHARP, G_FLAT
};
constexpr auto enumTexts(PitchStepType)
{
    using enum PitchStepType;
    return enumTable<PitchStepType>({
        {A, "A"}, {A_SHARP, "A#"}, {A_FLAT, "Ab"}, {B, "B"}, {B_SHARP, "B#"}, {B_FLAT, "Bb"}, {C, "C"}, {C_SHARP, "C#"},
        {C_FLAT, "Cb"}, {D, "D"}, {D_SHARP, "D#"}, {D_FLAT, "Db"}, {E, "E"}, {E_SHARP, "E#"}, {E_FLAT, "Eb"}, {F, "F"},
        {F_SHARP, "F#"}, {F_FLAT, "Fb"}, {G, "G"}, {G_SHARP, "G#"}, {G_FLAT, "Gb"}});
}

// An empty optional, the default in TupletModel, is distinct from NONE.
enum class TupletShowTimeType { ACTUAL, BOTH, NONE };
constexpr auto enumTexts(TupletShowTimeType)
{
    using enum TupletShowTimeType;
    return enumTable<TupletShowTimeType>({{ACTUAL, "actual"}, {BOTH, "both"}, {NONE, "none"}});
}
// clang-format on

/// The note value as a fraction of a whole note.
constexpr double proportionalValue(NoteType type)
{
    // QUARTER is number 6, so 64 / 256.0 gives 0.25, and BREVE, number 9, gives 2. The divisor is
    // a double because integer division would turn every value below WHOLE into 0. Dots are not
    // counted.
    return (1 << static_cast<int>(type)) / 256.0;
}

/// Every note value, shortest first.
constexpr auto getAllTypes()
{
    std::array<NoteType, ENUM_TEXTS<NoteType>.size()> types{};
    // The order is that of the text table, so that table must stay sorted as well.
    for (std::size_t i = 0; i < types.size(); ++i)
        types[i] = ENUM_TEXTS<NoteType>[i].value;
    return types;
}

} // namespace velmora::notation
