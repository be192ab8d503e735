#pragma once

#include "platform/core/Enum.h"

namespace velmora {

/// The values rank the modes among the steps of one segment.
enum class LessonModeType : unsigned { PLAY, FOLLOW_ALONG, PRACTICE, PERFORM, READ, ALL = 10 };

constexpr auto enumTexts(LessonModeType)
{
    using enum LessonModeType;
    return enumTable<LessonModeType>({{PLAY, "play"},
                                      {FOLLOW_ALONG, "followAlong"},
                                      {PRACTICE, "practice"},
                                      {PERFORM, "perform"},
                                      {READ, "read"},
                                      {ALL, "all"}});
}

constexpr unsigned orderOf(LessonModeType mode)
{
    return static_cast<unsigned>(mode);
}

/// What the lesson player offers in a mode.
struct LessonModeModel {
    bool selectionSupported = false;
    bool loopingSupported = false;
    bool metronomeSupported = false;
    bool recordingSupported = false;
    bool customTempoSupported = false;
    bool accompanimentsSupported = false;
    bool autoPlaySupported = false;
    bool notationStylesSupported = false;
    bool instantFeedbackSupported = false;
    bool zoomingSupported = false;
    bool printSupported = false;
};

/// Null for `READ` and `ALL`.
const LessonModeModel* modelOf(LessonModeType mode);

} // namespace velmora
