/*
 * Tells listeners what a lesson player setting changes to and, where the struct has an old field,
 * what it was. A changing event and its changed event share one struct, so both can carry both
 * values. While the changing event is delivered the model still holds the old value, so a listener
 * takes the new one from the event.
 */
#pragma once

#include "app/data/records/lessons/VMALesson.h"
#include "platform/core/Event.h"

namespace velmora {

// The lesson player's model sends a "changing" type before it stores a new value and a "changed" type after.

struct LessonChangeEvent : Event {
    static constexpr EventType<LessonChangeEvent> LESSON_CHANGING{"lessonChanging"};
    static constexpr EventType<LessonChangeEvent> LESSON_CHANGED{"lessonChanged"};

    std::shared_ptr<VMALesson> lesson;
    std::shared_ptr<VMALesson> oldLesson;
    std::vector<std::shared_ptr<VMALesson>> lessonList;
};

struct LessonSegmentChangeEvent : Event {
    static constexpr EventType<LessonSegmentChangeEvent> LESSON_SEGMENT_CHANGING{"lessonSegmentChanging"};
    static constexpr EventType<LessonSegmentChangeEvent> LESSON_SEGMENT_CHANGED{"lessonSegmentChanged"};
    // This type and REQUEST_CHANGE stand outside the changing and changed pair, so do not rely on
    // oldSegment for them.
    static constexpr EventType<LessonSegmentChangeEvent> LESSON_SEGMENT_DOWNLOADED{"lessonSegmentDownloaded"};
    static constexpr EventType<LessonSegmentChangeEvent> REQUEST_CHANGE{"lessonSegmentRequestChange"};

    std::shared_ptr<LessonSegment> segment;
    std::shared_ptr<LessonSegment> oldSegment;
};

struct LessonModeChangeEvent : Event {
    static constexpr EventType<LessonModeChangeEvent> LESSON_MODE_CHANGING{"lessonModeChanging"};
    static constexpr EventType<LessonModeChangeEvent> LESSON_MODE_CHANGED{"lessonModeChanged"};

    // Either may be empty, so a change from no mode to a first one can be expressed.
    std::optional<LessonModeType> lessonMode;
    std::optional<LessonModeType> oldLessonMode;
};

struct PlayModeChangeEvent : Event {
    static constexpr EventType<PlayModeChangeEvent> PLAY_MODE_CHANGING{"playModeChanging"};
    static constexpr EventType<PlayModeChangeEvent> PLAY_MODE_CHANGED{"playModeChanged"};

    // Reads as STOPPED if the sender sets nothing. oldPlayMode is optional instead, so an empty
    // one can be told from a previous STOPPED.
    PlayModeType playMode = PlayModeType::STOPPED;
    std::optional<PlayModeType> oldPlayMode;
};

// There is no changing type and no old value, so a listener that compares tempos has to keep the
// last one itself.
struct LessonTempoChangeEvent : Event {
    static constexpr EventType<LessonTempoChangeEvent> CUSTOM_TEMPO_CHANGED{"customTempoChanged"};

    std::optional<Tempo> tempo;
};

struct LessonModelEvent : Event {
    static constexpr EventType<LessonModelEvent> VIDEO_PANEL_COLLAPSED_CHANGED{"videoPanelCollapsedChanged"};
};

} // namespace velmora
