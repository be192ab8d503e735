#pragma once

#include "notation/model/NoteTypes.h"

#include <optional>

/// What notes are worth, relative to each other.
namespace velmora::LessonScoring {

inline constexpr double WHOLE_NOTE = 1;
inline constexpr double HALF_NOTE = 0.8;
inline constexpr double QUARTER_NOTE = 0.6;
/// Also the weight of breves, longs and notes without a type.
inline constexpr double UNDER_QUARTER_NOTE = 0.5;

/// The share of the difficulty scale that all the notes earn together.
inline constexpr double SCORE_PORTION = 0.95;

constexpr double getNoteTypeValue(std::optional<notation::NoteType> type)
{
    using enum notation::NoteType;
    return type == WHOLE ? WHOLE_NOTE : type == HALF ? HALF_NOTE : type == QUARTER ? QUARTER_NOTE : UNDER_QUARTER_NOTE;
}

} // namespace velmora::LessonScoring
