#pragma once

/// How the lyric pass spaces syllables, which the layout and the staff distances make room for. In staff spaces.
namespace velmora::notation::LyricSpacing {

/// Between two verses.
constexpr double VERSE_GAP = 0.2;
/// A centred syllable is centred this far after its slice's anchor, over the middle of the notehead.
constexpr double CENTER_JUSTIFY_ADJUST = 0.6;
/// Between the syllables of two words, and of one word, which leaves room for its hyphen.
constexpr double WORD_GAP = 0.5;
constexpr double SYLLABLE_GAP = 1.2;

} // namespace velmora::notation::LyricSpacing
