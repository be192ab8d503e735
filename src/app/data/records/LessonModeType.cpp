/*
 * Maps lesson modes to constant tables of what the player offers in them. The tables last for the
 * whole run, so callers may keep the pointers that `modelOf` returns and must not free them. An
 * initialiser names just the features that are on, in the order the struct declares them; the
 * others stay false.
 */
#include "app/data/records/LessonModeType.h"

namespace velmora {
namespace {

constexpr LessonModeModel PLAY_MODE_MODEL{.printSupported = true};

constexpr LessonModeModel FOLLOW_ALONG_MODE_MODEL{
    .notationStylesSupported = true, .zoomingSupported = true, .printSupported = true};

// Turns on every feature of the struct. One added there later stays off here until it is named.
constexpr LessonModeModel PRACTICE_MODE_MODEL{.selectionSupported = true,
                                              .loopingSupported = true,
                                              .metronomeSupported = true,
                                              .recordingSupported = true,
                                              .customTempoSupported = true,
                                              .accompanimentsSupported = true,
                                              .autoPlaySupported = true,
                                              .notationStylesSupported = true,
                                              .instantFeedbackSupported = true,
                                              .zoomingSupported = true,
                                              .printSupported = true};

// Practice without selection, looping, custom tempo and auto-play.
constexpr LessonModeModel PERFORM_MODE_MODEL{.metronomeSupported = true,
                                             .recordingSupported = true,
                                             .accompanimentsSupported = true,
                                             .notationStylesSupported = true,
                                             .instantFeedbackSupported = true,
                                             .zoomingSupported = true,
                                             .printSupported = true};

} // namespace

const LessonModeModel* modelOf(LessonModeType mode)
{
    switch (mode) {
    case LessonModeType::PLAY:
        return &PLAY_MODE_MODEL;
    case LessonModeType::FOLLOW_ALONG:
        return &FOLLOW_ALONG_MODE_MODEL;
    case LessonModeType::PRACTICE:
        return &PRACTICE_MODE_MODEL;
    case LessonModeType::PERFORM:
        return &PERFORM_MODE_MODEL;
    // `READ` and `ALL` end here, as would a mode added without a case, so check for null before
    // reading a feature.
    default:
        return nullptr;
    }
}

} // namespace velmora
