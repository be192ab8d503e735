#pragma once

#include "notation/musicxml/XMLUtil.h"

/// What the reader accepts: far beyond any real score, yet small enough that engraving and playback stay prompt and
/// that sums of divisions fit an int.
namespace velmora::notation::Limits {

/// Ten times the longest real scores, in bytes and in start and end tags.
inline constexpr std::int64_t SCORE_BYTES = 20 << 20;
inline constexpr std::size_t SCORE_TAGS = 1'500'000;
inline constexpr int STAVES = 256;
/// In a quarter, a note, a measure, and up to the start of any measure.
inline constexpr int DIVISIONS = 500'000'000;
inline constexpr int BEATS_IN_SCORE = 500'000;
inline constexpr int BEAM_LEVELS = 16;
inline constexpr std::size_t INSTRUMENTS_OF_A_PART = 1024;
inline constexpr std::size_t OPEN_MARKS_OF_A_KIND = 256;

inline constexpr XMLUtil::Bounds STAFF_LINES{0, 32};
inline constexpr XMLUtil::Bounds OCTAVE{-10, 20};
inline constexpr XMLUtil::Bounds OCTAVE_CHANGE{-10, 10};
inline constexpr XMLUtil::Bounds ALTER{-24, 24};
inline constexpr XMLUtil::Bounds FIFTHS{-32, 32};
inline constexpr XMLUtil::Bounds TIME_FIGURE{0, 1024};

} // namespace velmora::notation::Limits
