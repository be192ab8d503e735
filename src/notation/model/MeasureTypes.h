/*
 * Defines the closed sets of values for barlines, chord kinds, clefs, dynamics, groups, modes,
 * repeats, time signatures and wedges, and pairs each value with its text. The argument of an
 * enumTexts overload is unnamed because only its type matters: it selects the table. A new
 * enumerator needs an entry in the table beside it. Several texts differ from their enumerator's
 * name, so a text must come from the table and not from the name.
 */
#pragma once

#include "platform/core/Enum.h"

// The signs of staves and measures. The texts are MusicXML's wherever it has one.
namespace velmora::notation {

// clang-format off
enum class BarlineLocationType { LEFT, MIDDLE, RIGHT };
constexpr auto enumTexts(BarlineLocationType)
{
    using enum BarlineLocationType;
    return enumTable<BarlineLocationType>({{LEFT, "left"}, {MIDDLE, "middle"}, {RIGHT, "right"}});
}

// NONE is a value in its own right, and is not the same as an empty optional, which
// BarlineModel::type can also hold. Code that reads the type has both cases to consider.
enum class BarlineType {
    REGULAR, DOTTED, DASHED, HEAVY, LIGHT_LIGHT, LIGHT_HEAVY, HEAVY_LIGHT, HEAVY_HEAVY, TICK, SHORT, NONE
};
constexpr auto enumTexts(BarlineType)
{
    using enum BarlineType;
    return enumTable<BarlineType>({
        {REGULAR, "regular"}, {DOTTED, "dotted"}, {DASHED, "dashed"}, {HEAVY, "heavy"}, {LIGHT_LIGHT, "light-light"},
        {LIGHT_HEAVY, "light-heavy"}, {HEAVY_LIGHT, "heavy-light"}, {HEAVY_HEAVY, "heavy-heavy"}, {TICK, "tick"},
        {SHORT, "short"}, {NONE, "none"}});
}

// The ninths are spelled out in the texts, but the elevenths and thirteenths use digits:
// DOMINANT_NINTH is "dominant-ninth", while DOMINANT_ELEVENTH is "dominant-11th".
enum class ChordKindType {
    MAJOR, MINOR, AUGMENTED, DIMINISHED, DOMINANT, MAJOR_SEVENTH, MINOR_SEVENTH, DIMINISHED_SEVENTH, AUGMENTED_SEVENTH,
    HALF_DIMINISHED, MAJOR_MINOR, MAJOR_SIXTH, MINOR_SIXTH, DOMINANT_NINTH, MAJOR_NINTH, MINOR_NINTH, DOMINANT_ELEVENTH,
    MAJOR_ELEVENTH, MINOR_ELEVENTH, DOMINANT_THIRTEENTH, MAJOR_THIRTEENTH, MINOR_THIRTEENTH, SUSPENDED_SECOND,
    SUSPENDED_FOURTH, POWER
};
constexpr auto enumTexts(ChordKindType)
{
    using enum ChordKindType;
    return enumTable<ChordKindType>({
        {MAJOR, "major"}, {MINOR, "minor"}, {AUGMENTED, "augmented"}, {DIMINISHED, "diminished"},
        {DOMINANT, "dominant"}, {MAJOR_SEVENTH, "major-seventh"}, {MINOR_SEVENTH, "minor-seventh"},
        {DIMINISHED_SEVENTH, "diminished-seventh"}, {AUGMENTED_SEVENTH, "augmented-seventh"},
        {HALF_DIMINISHED, "half-diminished"}, {MAJOR_MINOR, "major-minor"}, {MAJOR_SIXTH, "major-sixth"},
        {MINOR_SIXTH, "minor-sixth"}, {DOMINANT_NINTH, "dominant-ninth"}, {MAJOR_NINTH, "major-ninth"},
        {MINOR_NINTH, "minor-ninth"}, {DOMINANT_ELEVENTH, "dominant-11th"}, {MAJOR_ELEVENTH, "major-11th"},
        {MINOR_ELEVENTH, "minor-11th"}, {DOMINANT_THIRTEENTH, "dominant-13th"}, {MAJOR_THIRTEENTH, "major-13th"},
        {MINOR_THIRTEENTH, "minor-13th"}, {SUSPENDED_SECOND, "suspended-second"},
        {SUSPENDED_FOURTH, "suspended-fourth"}, {POWER, "power"}});
}

// PitchUtil has a geometry for G, F, TAB and NEUTRAL, while C and NONE share its default. A sign
// added here gets that default too, unless it is given a case there.
enum class ClefSymbolType { G, F, C, TAB, NEUTRAL, NONE };
constexpr auto enumTexts(ClefSymbolType)
{
    using enum ClefSymbolType;
    return enumTable<ClefSymbolType>({
        {G, "G"}, {F, "F"}, {C, "C"}, {TAB, "TAB"}, {NEUTRAL, "percussion"}, {NONE, "none"}});
}

enum class DynamicType {
    P, PP, PPP, PPPP, PPPPP, PPPPPP, F, FF, FFF, FFFF, FFFFF, FFFFFF, MP, MF, SF, SFP, SFPP, FP, RF, RFZ, SFZ, SFFZ, FZ
};
constexpr auto enumTexts(DynamicType)
{
    using enum DynamicType;
    return enumTable<DynamicType>({
        {P, "p"}, {PP, "pp"}, {PPP, "ppp"}, {PPPP, "pppp"}, {PPPPP, "ppppp"}, {PPPPPP, "pppppp"}, {F, "f"}, {FF, "ff"},
        {FFF, "fff"}, {FFFF, "ffff"}, {FFFFF, "fffff"}, {FFFFFF, "ffffff"}, {MP, "mp"}, {MF, "mf"}, {SF, "sf"},
        {SFP, "sfp"}, {SFPP, "sfpp"}, {FP, "fp"}, {RF, "rf"}, {RFZ, "rfz"}, {SFZ, "sfz"}, {SFFZ, "sffz"}, {FZ, "fz"}});
}

// NONE is 0 here but the last value in BarlineType and RepeatDirectionType, so its number must not
// be carried from one enum to another.
enum class GroupSymbolType { NONE, BRACE, LINE, BRACKET };
constexpr auto enumTexts(GroupSymbolType)
{
    using enum GroupSymbolType;
    return enumTable<GroupSymbolType>({{NONE, "none"}, {BRACE, "brace"}, {LINE, "line"}, {BRACKET, "bracket"}});
}

// MAJOR and IONIAN name the same scale, as do MINOR and AEOLIAN, yet they compare unequal. Code
// that asks for a major key must decide whether it also means IONIAN.
enum class ModeType { MAJOR, MINOR, DORIAN, PHRYGIAN, LYDIAN, MIXOLYDIAN, AEOLIAN, IONIAN, LOCRIAN };
constexpr auto enumTexts(ModeType)
{
    using enum ModeType;
    return enumTable<ModeType>({
        {MAJOR, "major"}, {MINOR, "minor"}, {DORIAN, "dorian"}, {PHRYGIAN, "phrygian"}, {LYDIAN, "lydian"},
        {MIXOLYDIAN, "mixolydian"}, {AEOLIAN, "aeolian"}, {IONIAN, "ionian"}, {LOCRIAN, "locrian"}});
}

// BACKWARD is 0, so a zero-initialised value is a repeat and not NONE. BarlineModel sets NONE
// explicitly.
enum class RepeatDirectionType { BACKWARD, FORWARD, NONE };
constexpr auto enumTexts(RepeatDirectionType)
{
    using enum RepeatDirectionType;
    return enumTable<RepeatDirectionType>({{BACKWARD, "backward"}, {FORWARD, "forward"}, {NONE, "none"}});
}

// This is how the time is written, not how long a measure is: COMMON is the C sign for 4/4, and
// CUT the struck C for 2/2.
enum class TimeSignatureSymbolType { COMMON, CUT, SINGLE_NUMBER, NORMAL };
constexpr auto enumTexts(TimeSignatureSymbolType)
{
    using enum TimeSignatureSymbolType;
    return enumTable<TimeSignatureSymbolType>({
        {COMMON, "common"}, {CUT, "cut"}, {SINGLE_NUMBER, "single-number"}, {NORMAL, "normal"}});
}

// Only the two shapes are types. Where a wedge stops is held in WedgeModel::endPoint.
enum class WedgeType { CRESCENDO, DIMINUENDO };
constexpr auto enumTexts(WedgeType)
{
    using enum WedgeType;
    return enumTable<WedgeType>({{CRESCENDO, "crescendo"}, {DIMINUENDO, "diminuendo"}});
}
// clang-format on

} // namespace velmora::notation
