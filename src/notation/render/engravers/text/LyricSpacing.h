#pragma once

/// How the lyric pass spaces syllables, which the layout and the staff distances make room for. In staff spaces.
namespace velmora::notation::LyricSpacing {

/// Between two verses.
constexpr double VERSE_GAP = 0.2;
/// A centred syllable is centred this far after its slice's anchor, over the middle of the notehead.
constexpr double CENTER_JUSTIFY_ADJUST = 0.6;
/// At least between the syllables of two words, as a space would be, and between those of one word.
constexpr double WORD_GAP = 0.5;
constexpr double SYLLABLE_GAP = 1.2;

/// In pixels: a hyphen is drawn only where the room between two syllables exceeds its width by more than this.
constexpr double HYPHEN_ROOM = 2;

} // namespace velmora::notation::LyricSpacing
