/*
 * Declares the events around a performance: starting and stopping it, announcing its preparation,
 * counting in, and saving its recording. Types declared in one struct share its fields, so a field
 * can matter to just one of them, as `playAfterStop` does to a stop.
 */
#pragma once

#include "app/data/records/performance/PerformanceInfo.h"
#include "platform/core/Event.h"

namespace velmora {

struct PerformanceEvent : Event {
    static constexpr EventType<PerformanceEvent> START_PERFORMANCE{"startPerformance"};
    // Sent with the default fields, a stop counts as a take that reached its end, so whoever
    // breaks one off early must clear `performanceComplete`.
    static constexpr EventType<PerformanceEvent> STOP_PERFORMANCE{"stopPerformance"};

    bool shortCountIn = false;
    /// Start a new take right after stopping.
    bool playAfterStop = false;
    /// The take reached its end, so a practice record is made.
    bool performanceComplete = true;
};

struct PerformanceManagerEvent : Event {
    static constexpr EventType<PerformanceManagerEvent> PREPARING_PERFORMANCE{
        "PerformanceManagerEvent-PREPARING_PERFORMANCE"};

    PerformanceInfo performanceInfo;
};

struct CountInPerformanceEvent : Event {
    static constexpr EventType<CountInPerformanceEvent> COUNT_IN_COMPLETE{"countInBeatComplete"};
    static constexpr EventType<CountInPerformanceEvent> COUNT_IN_BEAT{"countInBeat"};

    unsigned tickCount = 0;
    unsigned tickTotal = 0;
    unsigned blinkDuration = 0;
};

struct RecordingEvent : Event {
    static constexpr EventType<RecordingEvent> SAVE_RECORDING{"saveRecording"};
    static constexpr EventType<RecordingEvent> RECORDING_COMPLETE{"recordingComplete"};
    static constexpr EventType<RecordingEvent> RECORDING_FAILED{"recordingFailed"};

    QString detail;
};

} // namespace velmora
