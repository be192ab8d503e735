/*
 * Loads the video of the current segment and keeps the player, the notation and the model in step.
 * A step change leads to invalidateVideo(), which clears the old video, sets the new source and
 * registers a cue point for each sync block; when a cue is reached, handlePoints() starts the
 * notation for it. Taps, scrubbing, the end of the video and errors become PLAY or PAUSE_STOP
 * requests, and play() and pause() run when the bus asks for them. The time from play to pause or
 * clearing is sent as a practice record.
 */
#include "app/player_screens/video/LessonVideoPlayerMediator.h"

#include "app/data/events/EngravoEvents.h"
#include "app/data/events/LessonChangeEvents.h"
#include "app/data/events/LessonPlayerEvents.h"
#include "app/data/log/VelmoraLogger.h"
#include "app/data/settings/LocalSettingService.h"
#include "app/player/LessonPlayerModel.h"
#include "app/player/PracticeRecords.h"
#include "notation/playback/PlaybackEvents.h"

namespace velmora {

void LessonVideoPlayerMediator::onRegister()
{
    _view.lbl_unplayable.setVisible(false);
    listenToBus();
    listenToPlayer();
    listenToControls();
}

void LessonVideoPlayerMediator::onRemove()
{
    // The listeners and delays go first, so that clearing the source cannot call back into this
    // object. The model's timeTrait captures this and has to be reset before the mediator is gone.
    _scope.clear();
    _firstFrameRun.clear();
    _model.timeTrait = nullptr;
    _player.clearSource();
}

void LessonVideoPlayerMediator::listenToBus()
{
    using Request = LessonPlayerVideoEvent;
    _scope.on(_bus, LessonPlayerEvent::INITIALIZED, [this] { initialize(); });
    _scope.on(_bus, LessonPlayerEvent::CLOSING, [this] { clearVideo(); });
    _scope.on(_bus, LessonSegmentChangeEvent::LESSON_SEGMENT_CHANGED, [this] { handleStepChanged(); });
    _scope.on(_bus, LessonPlayerEvent::MODE_CHANGED, [this] { handleStepChanged(); });
    _scope.on(_bus, Request::PLAY_VIDEO, [this] { play(); });
    _scope.on(_bus, Request::PAUSE_VIDEO, [this] { pause(); });
    _scope.on(_bus, Request::SEEK, [this](const Request& request) { _player.seek(request.position); });
    _scope.on(_bus, Request::VOLUME_CHANGE, [this](const Request& request) { _player.setVolume(request.volume); });
    // A score that is drawn while the video runs has missed its cue.
    _scope.on(_bus, LessonRenderEvent::LESSON_RENDER_COMPLETE, [this] { _player.rejoinCuePoints(); });
}

void LessonVideoPlayerMediator::listenToPlayer()
{
    _scope.on(_player, MediaEvent::FIRST_PICTURE, [this] {
        if (_loadingFirstFrame)
            _firstFrameRun.after(1ms, [this] { _player.preview(); });
    });
    _scope.on(_player, MediaEvent::DURATION_CHANGE, [this](const MediaEvent& event) { onDurationChange(event.time); });
    _scope.on(_player, MediaEvent::CURRENT_TIME_CHANGE, [this](const MediaEvent& event) {
        _view.showCurrentTime(event.time);
        keepInRange(event.time);
    });
    // Whatever stops the video, a request or the player itself, also stops the notation.
    _scope.on(_player, MediaEvent::PLAY_STATE_CHANGE, [this] {
        if (!_player.isPlaying())
            _bus.dispatch(EngravoPauseEvent::PAUSE);
    });
    _scope.on(_player, MediaEvent::SEEKING_CHANGE, [this](const MediaEvent& event) { onSeeking(event.time); });
    _scope.on(_player, MediaEvent::CUE_POINT_REACHED, [this](const MediaEvent& event) { handlePoints(event.time); });
    _scope.on(_player, MediaEvent::COMPLETE, [this] { request(false); });
    _scope.on(_player, MediaEvent::MEDIA_ERROR, [this](const MediaEvent& event) { onError(event.reason); });
}

void LessonVideoPlayerMediator::listenToControls()
{
    for (Part* const icon : {&_view.btn_play, &_view.btn_pause})
        _scope.on(*icon, PartEvent::CLICK, [this] { request(!_player.isPlaying()); });
    _scope.on(_view.inp_scrubbar, PartEvent::PRESS, [this] { beginScrubAction(); });
    _scope.on(_view.inp_scrubbar, PartEvent::CHANGE, [this] { scrubTo(_view.inp_scrubbar.value()); });
    _scope.on(_view.inp_scrubbar, PartEvent::RELEASE, [this] { request(_playingBeforeScrubBarDrag); });
}

void LessonVideoPlayerMediator::initialize()
{
    // From here on the model reads its time from the player.
    _model.timeTrait = [this] { return _player.currentTime(); };
    _bus.dispatch(LessonPlayerEvent::LESSON_DURATION_CHANGED);
    // Step changes during this delay load nothing, as invalidateVideo() returns until _initialized
    // is set. The call at the end picks up whichever segment is current by then.
    _scope.after(500ms, [this] {
        _initialized = true;
        invalidateVideo();
    });
}

void LessonVideoPlayerMediator::handleStepChanged()
{
    invalidateVideo();
    // A new step starts with the whole video as its range. The end is set again in
    // onDurationChange() once the player reports the length.
    _videoStartPosition = 0;
    _videoEndPosition = _player.duration();
}

void LessonVideoPlayerMediator::invalidateVideo()
{
    const std::shared_ptr<LessonSegment> segment = _model.currentSegment();
    // Repeated events for the loaded segment do not restart its video. If there was no asset or
    // file, or an error cleared the video, _currentSegment is null, so the next event tries again.
    if (!_initialized || segment == _currentSegment)
        return;
    clearVideo();
    _view.lbl_unplayable.setVisible(false);
    const auto asset = segment ? segment->getVideoAssetForMode(_model.currentMode()) : nullptr;
    if (!asset)
        return;
    if (!asset->fileExists()) {
        _view.lbl_unplayable.setVisible(true);
        return VelmoraLogger::log("The video is missing: " + asset->filename, LogLevel::ERROR);
    }

    _currentSegment = segment;
    // Set before the source, so that the events which the new source causes already count as its
    // first ones.
    _loadingFirstFrame = true;
    _player.setSource(*asset->file());
    // The start time is also the key by which handlePoints() finds the block again.
    for (const auto& block : segment->syncBlocks)
        _player.addCuePoint(block->videoSeconds(), block->durationSeconds());
    // The learner may have been quicker than the screen.
    if (_model.playMode() == PlayModeType::PLAYING && isVideoLed(_model.currentMode()))
        play();
}

void LessonVideoPlayerMediator::clearVideo()
{
    savePracticeRecordForWatchingVideo();
    // A delayed preview or stop meant for the old video must not reach the next one.
    _firstFrameRun.clear();
    _loadingFirstFrame = false;
    _currentSegment.reset();
    _player.clearSource();
    _view.setPausedState();
}

void LessonVideoPlayerMediator::onDurationChange(double duration)
{
    // Only the first duration after loading ends the preview, 100 ms later; the exchange makes
    // later reports just update the times.
    if (std::exchange(_loadingFirstFrame, false))
        _firstFrameRun.after(100ms, [this] { endFirstFrameRun(); });
    _view.showTotalTime(duration);
    _videoEndPosition = duration;
    _bus.dispatch(LessonPlayerEvent::LESSON_DURATION_CHANGED);
}

void LessonVideoPlayerMediator::endFirstFrameRun()
{
    // If playing has begun in the meantime, the video is left running.
    if (!_player.isPlaying())
        _player.stop();
}

void LessonVideoPlayerMediator::onError(const QString& reason)
{
    VelmoraLogger::log("The video could not be played: " + reason, LogLevel::ERROR);
    // The request has to come before clearVideo(): without a source, pause() would no longer set
    // the model to PAUSED.
    if (_player.isPlaying())
        request(false);
    clearVideo();
    _view.lbl_unplayable.setVisible(true);
}

void LessonVideoPlayerMediator::play()
{
    if (!_player.hasSource())
        return;
    // A second play request while the video runs keeps the first start time, so the stretch is
    // recorded in full.
    if (!_player.isPlaying())
        _playStartTime = Clock::current().now();
    _player.setVolume(_settings.getValue(VolumeSetting::VIDEO_VOLUME).toDouble());
    _player.play();
    _view.setPlayingState();
}

void LessonVideoPlayerMediator::pause()
{
    // Without a video only the notation is paused; the model's play mode and the view stay as they
    // are.
    if (_player.hasSource()) {
        _player.pause();
        _view.setPausedState();
        _model.setPlayMode(PlayModeType::PAUSED);
        savePracticeRecordForWatchingVideo();
    }
    _bus.dispatch(EngravoPauseEvent::PAUSE);
}

void LessonVideoPlayerMediator::savePracticeRecordForWatchingVideo()
{
    // Taking the start time out makes each stretch count once: a pause followed by clearVideo()
    // sends one record. A stretch without a user, lesson or segment is dropped.
    const std::optional<double> start = std::exchange(_playStartTime, std::nullopt);
    const std::shared_ptr<User>& user = _velmoraModel.currentUser;
    if (!start || !user || !_model.currentLesson() || !_model.currentSegment())
        return;
    PracticeRecord record = openPracticeRecord(*user, _model, PracticeRecordMode::VIDEO, *start);
    record.duration = roundHalfUp(Clock::current().now() - *start);
    sendPracticeRecord(record, user, _records, _bus);
}

// Needs a loaded segment. Blocks are matched by the exact time given to addCuePoint(), and those
// already over are left out: for a block from 10 to 14, the cue at 10 starts it if the segment is
// at 12, but not at 15.
void LessonVideoPlayerMediator::handlePoints(double cueTime)
{
    std::vector<std::shared_ptr<SyncBlock>> blocks;
    std::ranges::copy_if(_currentSegment->syncBlocks, std::back_inserter(blocks), [&](const auto& block) {
        return block->videoSeconds() == cueTime && _model.currentSegmentSeconds() < block->endVideoSeconds();
    });
    // The notation ignores a start while it plays, as it may for another moment when one block follows another.
    if (!blocks.empty())
        _bus.dispatch(EngravoPauseEvent::PAUSE);
    for (const auto& block : blocks)
        _bus.dispatch(SyncBlockEvent::EXECUTE_SYNC_BLOCK, {.syncBlock = block});
}

void LessonVideoPlayerMediator::keepInRange(double time)
{
    constexpr double CLOSING_SECONDS = 6;
    // After a seek forced by the range, the time where the player really landed becomes the start
    // of the range.
    if (std::exchange(_positioningByRange, false)) {
        _videoStartPosition = time;
        return;
    }
    // A range that starts at 0 and ends within the last six seconds counts as the whole video and
    // plays out. For a video of 100 seconds, an end of 90 rewinds and an end of 96 does not,
    // unless the start is above 0. An end that is still NaN never rewinds.
    const bool isPartOfVideo = _videoEndPosition < _player.duration() - CLOSING_SECONDS || _videoStartPosition > 0;
    if (time >= _videoEndPosition && isPartOfVideo)
        _scope.nextFrame([this] { rewindTo(_videoStartPosition); });
}

void LessonVideoPlayerMediator::rewindTo(double time)
{
    reallyRewind(time);
    _scope.after(20ms, [this, time] { reallyRewind(time); });
}

void LessonVideoPlayerMediator::reallyRewind(double time)
{
    request(false);
    _player.stop();
    // The position never falls before the range: with a start of 12, a time of 5 seeks to 12.
    _player.seek(std::max(time, _videoStartPosition));
    request(true);
    _scope.nextFrame([this] { _bus.dispatch(notation::PlayEvent::PLAY_CLEAR_KEYBOARD); });
}

void LessonVideoPlayerMediator::beginScrubAction()
{
    _playingBeforeScrubBarDrag = _model.playMode() == PlayModeType::PLAYING;
    if (_playingBeforeScrubBarDrag)
        request(false);
}

void LessonVideoPlayerMediator::scrubTo(double time)
{
    beginScrubAction();
    // With a range of 0 to 60, a scrub to 70 seeks to 0 instead. While the end is NaN, its
    // comparison is false and no upper limit applies.
    _positioningByRange = time < _videoStartPosition || time > _videoEndPosition;
    _player.seek(_positioningByRange ? _videoStartPosition : time);
}

void LessonVideoPlayerMediator::onSeeking(double target)
{
    // The video may land where no block would take the running notation over.
    if (_player.isPlaying())
        _bus.dispatch(EngravoPauseEvent::PAUSE);
    if (_playingBeforeScrubBarDrag && target != 0)
        _scope.after(500ms, [this] { request(true); });
}

void LessonVideoPlayerMediator::request(bool playing)
{
    _bus.dispatch(playing ? LessonPlayerEvent::PLAY : LessonPlayerEvent::PAUSE_STOP);
}

} // namespace velmora
