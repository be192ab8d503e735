/*
 * Gives the lesson player a vocabulary for playback, video, score drawing, steps and progress.
 * Structs without fields say only that something happened or is wanted, and the listener reads the
 * state elsewhere. Where there are fields, the types of a struct share them, so the type decides
 * which ones matter. A field that the sender leaves out carries the default given here.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Number.h"

#include <memory>

namespace velmora {

// Declarations are enough because the events hold these through std::shared_ptr. Code that looks
// inside one needs its full definition.
class Lesson;
struct LessonSegment;
class SyncBlock;
class UserSegment;

struct LessonPlayerEvent : Event {
    static constexpr EventType<LessonPlayerEvent> PAUSE_STOP{"LessonPlayerEvent-PAUSE_STOP"};
    static constexpr EventType<LessonPlayerEvent> PLAY{"LessonPlayerEvent-PLAY"};
    static constexpr EventType<LessonPlayerEvent> OPEN_NEXT_SECTION{"LessonPlayerEvent-OPEN_NEXT_SECTION"};
    static constexpr EventType<LessonPlayerEvent> OPEN_PREVIOUS_SECTION{"LessonPlayerEvent-OPEN_PREVIOUS_SECTION"};
    static constexpr EventType<LessonPlayerEvent> OPEN_RESULTS{"LessonPlayerEvent-OPEN_RESULTS"};
    static constexpr EventType<LessonPlayerEvent> INITIALIZED{"LessonPlayerEvent-INITIALIZED"};
    static constexpr EventType<LessonPlayerEvent> CLOSING{"LessonPlayerEvent-CLOSING"};
    static constexpr EventType<LessonPlayerEvent> SHOW_TEMPO_PROMPT{"LessonPlayerEvent-SHOW_TEMPO_PROMPT"};
    static constexpr EventType<LessonPlayerEvent> PREPARE{"prepare"};
    static constexpr EventType<LessonPlayerEvent> DISABLE_PLAY_BUTTON{"disablePlayButton"};
    static constexpr EventType<LessonPlayerEvent> ENABLE_PLAY_BUTTON{"enablePlayButton"};
    static constexpr EventType<LessonPlayerEvent> LESSON_DURATION_CHANGED{"lessonDurationChanged"};
    // Unlike LessonChangeEvent::LESSON_CHANGED, this carries neither the new nor the old lesson.
    // The two constants belong to different structs, so their handlers take different events.
    static constexpr EventType<LessonPlayerEvent> LESSON_CHANGED{"LessonPlayerEvent-LessonChanged"};
    static constexpr EventType<LessonPlayerEvent> SEGMENT_CHANGED{"LessonPlayerEvent-SegmentChanged"};
    static constexpr EventType<LessonPlayerEvent> USER_SEGMENT_CHANGED{"LessonPlayerEvent-UserSegmentChanged"};
    static constexpr EventType<LessonPlayerEvent> MODE_CHANGED{"LessonPlayerEvent-ModeChanged"};
    static constexpr EventType<LessonPlayerEvent> AUTO_PLAY_CHANGED{"LessonPlayerEvent-AutoPlayChanged"};
    // LessonPlayerVideoEvent has constants with the names PAUSE_VIDEO and PLAY_VIDEO as well; the
    // struct in front decides which is meant, and the texts differ too.
    static constexpr EventType<LessonPlayerEvent> PAUSE_VIDEO{"LessonPlayerEvent-PAUSE_VIDEO"};
    static constexpr EventType<LessonPlayerEvent> PLAY_VIDEO{"LessonPlayerEvent-PLAY_VIDEO"};
    static constexpr EventType<LessonPlayerEvent> OPEN_INTRO{"LessonPlayerEvent-OPEN_INTRO"};
    static constexpr EventType<LessonPlayerEvent> OPEN_TOUR{"LessonPlayerEvent-OPEN_TOUR"};
    static constexpr EventType<LessonPlayerEvent> OPEN_TIPS{"LessonPlayerEvent-OPEN_TIPS"};
    static constexpr EventType<LessonPlayerEvent> TEMPO_CHANGED{"LessonPlayerEvent-TempoChanged"};
};

// The position starts as NaN because 0 is a valid place, the beginning of the video. NaN equals
// nothing, itself included, so test it with std::isnan and not with ==. The volume has no such
// mark: left out, it reads as 0, which is silence, so look at it only for a type that sets it.
struct LessonPlayerVideoEvent : Event {
    static constexpr EventType<LessonPlayerVideoEvent> PLAY_VIDEO{"LessonPlayerVideoEvent_playVideo"};
    static constexpr EventType<LessonPlayerVideoEvent> PAUSE_VIDEO{"LessonPlayerVideoEvent_pauseVideo"};
    static constexpr EventType<LessonPlayerVideoEvent> SEEK{"LessonPlayerVideoEvent_seek"};
    static constexpr EventType<LessonPlayerVideoEvent> VOLUME_CHANGE{"LessonPlayerVideoEvent_volumeChange"};
    static constexpr EventType<LessonPlayerVideoEvent> SET_VIDEO_START_POSITION{"setVideoStartPosition"};
    static constexpr EventType<LessonPlayerVideoEvent> SET_VIDEO_END_POSITION{"setVideoEndPosition"};
    static constexpr EventType<LessonPlayerVideoEvent> SET_VIDEO_START_SOURCE{"setVideoStartSource"};

    /// Seconds into the video.
    double position = NaN;
    /// From 0 to 1.
    double volume = 0;
};

/// The video has reached a stretch that is tied to the score.
struct SyncBlockEvent : Event {
    static constexpr EventType<SyncBlockEvent> EXECUTE_SYNC_BLOCK{"executeSyncBlock"};

    // Null unless set. Ownership is shared, so a listener may keep the block after delivery.
    std::shared_ptr<SyncBlock> syncBlock;
};

/// A request to switch to another step of the lesson.
struct UserSegmentEvent : Event {
    static constexpr EventType<UserSegmentEvent> CHANGE_SEGMENT{"UserSegmentEvent-CHANGE_SEGMENT"};

    std::shared_ptr<UserSegment> userSegment;
};

// No field says which part of the score is concerned, so a listener cannot narrow its work from
// the event alone.
struct LessonRenderEvent : Event {
    static constexpr EventType<LessonRenderEvent> REDRAW_REQUEST{"LessonRenderEvent-REDRAW_REQUEST"};
    static constexpr EventType<LessonRenderEvent> LESSON_RENDERING{"lessonRendering"};
    static constexpr EventType<LessonRenderEvent> LESSON_RENDER_COMPLETE{"lessonRenderComplete"};
};

/// Sent after a practice record was saved.
struct SongProgressEvent : Event {
    static constexpr EventType<SongProgressEvent> CLOSE_ALL_SONGS{"closeAllSongs"};
    static constexpr EventType<SongProgressEvent> SCORES_INVALIDATED{"invalidateScores"};
    static constexpr EventType<SongProgressEvent> LOAD_PROGRESS_SONGS{"loadProgressSongs"};
    static constexpr EventType<SongProgressEvent> LOAD_PROGRESS_SEGMENT{"loodProgressSegment"};
    static constexpr EventType<SongProgressEvent> SHOW_MORE_DETAILS{"showMoreDetails"};

    // Null by default, as is the segment, and neither implies the other. The type is Lesson, not
    // the VMALesson that LessonChangeEvent carries.
    std::shared_ptr<Lesson> lesson;
    std::shared_ptr<LessonSegment> segment;
};

/// Sent on a `UserSegmentAggregate` itself, not on the bus.
struct UserScoringEvent : Event {
    // Has no fields, so a listener reads the new scores from the aggregate it subscribed to.
    static constexpr EventType<UserScoringEvent> SEGMENT_SCORING_UPDATED{"UserScoringEvent-SEGMENT_SCORING_UPDATED"};
};

} // namespace velmora
