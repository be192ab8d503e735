/*
 * Looks up the text for an alteration or a chord kind, each in one of two spellings that the
 * caller picks with a flag.
 */
#include "notation/musicxml/NotationUtil.h"

#include <algorithm>

namespace velmora::notation::NotationUtil {
namespace {

using enum ChordKindType;

struct Suffix {
    ChordKindType kind;
    std::string_view plain;
    std::string_view symbols;
};

// Each row gives the worded and the symbolic suffix of one kind: MAJOR_SEVENTH is "maj7" or "△7",
// and a plain MAJOR adds nothing in words.
constexpr Suffix SUFFIXES[] = {
    {MAJOR, "", "△"},
    {MINOR, "m", "-"},
    {AUGMENTED, "aug", "+"},
    {DIMINISHED, "dim", "o"},
    {DOMINANT, "7", "7"},
    {MAJOR_SEVENTH, "maj7", "△7"},
    {MINOR_SEVENTH, "min7", "-7"},
    {DIMINISHED_SEVENTH, "dim7", "o7"},
    {AUGMENTED_SEVENTH, "aug7", "+7"},
    {HALF_DIMINISHED, "min7(♭5)", "ø7"},
    {MAJOR_MINOR, "m(♯7)", "m(♯7)"},
    {MAJOR_SIXTH, "6", "△6"},
    {MINOR_SIXTH, "min6", "-6"},
    {DOMINANT_NINTH, "9", "9"},
    {MAJOR_NINTH, "maj9", "△9"},
    {MINOR_NINTH, "min9", "-9"},
    {DOMINANT_ELEVENTH, "11", "11"},
    {MAJOR_ELEVENTH, "maj11", "△11"},
    {MINOR_ELEVENTH, "min11", "-11"},
    {DOMINANT_THIRTEENTH, "13", "13"},
    {MAJOR_THIRTEENTH, "maj13", "△13"},
    {MINOR_THIRTEENTH, "min13", "-13"},
    {SUSPENDED_SECOND, "sus2", "sus2"},
    {SUSPENDED_FOURTH, "sus4", "sus4"},
    {POWER, "5", "5"},
};
// `getStringFromChordKindType` dereferences its search result without a check, so a new kind needs
// a row of its own here; this stops the build when the counts differ.
static_assert(std::size(SUFFIXES) == ENUM_TEXTS<ChordKindType>.size());

} // namespace

std::string_view getAccidentalCharFromInt(int alter, bool plusMinus)
{
    if (alter == 1)
        return plusMinus ? "+" : "♯";
    if (alter == -1)
        return plusMinus ? "-" : "♭";
    return "";
}

std::string_view getStringFromChordKindType(ChordKindType kind, bool useSymbols)
{
    const Suffix& suffix = *std::ranges::find(SUFFIXES, kind, &Suffix::kind);
    return useSymbols ? suffix.symbols : suffix.plain;
}

} // namespace velmora::notation::NotationUtil
