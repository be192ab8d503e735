/*
 * Turns play, pause and end of notation into events for whichever the lesson mode has, a video or
 * a take. For a video these commands set the play mode themselves; for a take they only send
 * performance events, and `Cmd_Performance_Stop` sets the stopped mode.
 */
#include "app/player/commands/PlayCommands.h"

#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/events/PerformanceEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/player/LessonPlayerModel.h"
#include "notation/playback/PlaybackEvents.h"

namespace velmora {

void Cmd_LessonPlayer_Play::execute()
{
    if (_model.playMode() != PlayModeType::PLAYING) {
        if (isVideoLed(_model.currentMode())) {
            _model.setPlayMode(PlayModeType::PLAYING);
            _bus.dispatch(LessonPlayerVideoEvent::PLAY_VIDEO);
        } else if (isJudged(_model.currentMode())) {
            _bus.dispatch(PerformanceEvent::START_PERFORMANCE);
        } else {
            // A take needs a score on screen, and a document is none, though a score may still be rendered.
            VelmoraLogger::log("There is nothing to play in this step", LogLevel::DEBUG);
        }
    }
    // Runs even if something is already playing or nothing could be started.
    if (_model.currentMode() != LessonModeType::FOLLOW_ALONG)
        _bus.dispatch(notation::PlayEvent::PLAY_CLEAR_KEYBOARD);
}

void Cmd_LessonPlayer_PauseStop::execute()
{
    if (_model.playMode() != PlayModeType::PLAYING)
        return;
    if (isVideoLed(_model.currentMode())) {
        _model.setPlayMode(PlayModeType::PAUSED);
        _bus.dispatch(LessonPlayerVideoEvent::PAUSE_VIDEO);
    } else {
        // An incomplete take leaves `Cmd_Performance_Stop` before any record is made.
        _bus.dispatch(PerformanceEvent::STOP_PERFORMANCE, {.performanceComplete = false});
    }
}

void Cmd_LessonPlayer_Stopped::execute()
{
    // Where the video leads, the end of the notation ends nothing.
    if (isVideoLed(_model.currentMode()))
        return;
    // Looping counts in practice only, even if it is enabled in another mode.
    const bool loops = _model.currentMode() == LessonModeType::PRACTICE && _model.loopingEnabled;
    _bus.dispatch(PerformanceEvent::STOP_PERFORMANCE, {.playAfterStop = loops});
}

} // namespace velmora
