#pragma once

#include "app/player_screens/video/LessonVideoPlayer.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class LessonPlayerModel;
struct LessonSegment;
class LocalSettingService;
class PracticeRecordManager;
class VelmoraModel;

/// Plays the segment's video, sets the notation off at its sync blocks, and reports each stretch of watching. It never
/// starts or pauses play itself, but asks the commands, which then ask it. Times are in seconds.
class LessonVideoPlayerMediator : public Mediator {
public:
    LessonVideoPlayerMediator(LessonVideoPlayer& view, EventBus& bus, LessonPlayerModel& model,
                              VelmoraModel& velmoraModel, PracticeRecordManager& records, LocalSettingService& settings)
        : _view(view), _player(view.mediaPlayer()), _bus(bus), _model(model), _velmoraModel(velmoraModel),
          _records(records), _settings(settings)
    {}

private:
    void onRegister() override;
    void onRemove() override;

    void listenToBus();
    void listenToPlayer();
    void listenToControls();

    void initialize();
    void handleStepChanged();
    void invalidateVideo();
    void clearVideo();
    void onDurationChange(double duration);
    void endFirstFrameRun();
    void onError(const QString& reason);

    void play();
    void pause();
    void savePracticeRecordForWatchingVideo();
    void handlePoints(double cueTime);

    void keepInRange(double time);
    void rewindTo(double time);
    void reallyRewind(double time);
    void beginScrubAction();
    void scrubTo(double time);
    void onSeeking(double target);

    /// Asks the commands to play, or to pause.
    void request(bool playing);

    LessonVideoPlayer& _view;
    MediaPlayer& _player;
    EventBus& _bus;
    LessonPlayerModel& _model;
    VelmoraModel& _velmoraModel;
    PracticeRecordManager& _records;
    LocalSettingService& _settings;
    /// No video is loaded before the screen has settled.
    bool _initialized = false;
    /// The one whose video is loaded.
    std::shared_ptr<LessonSegment> _currentSegment;
    /// The video is new and has not told its duration yet.
    bool _loadingFirstFrame = false;
    /// When the present stretch of watching began, by the wall clock.
    std::optional<double> _playStartTime;
    double _videoStartPosition = 0;
    double _videoEndPosition = NaN;
    /// The last seek was forced by the play range.
    bool _positioningByRange = false;
    bool _playingBeforeScrubBarDrag = false;
    /// Delays that are meant for the loaded video only.
    Scope _firstFrameRun;
};

} // namespace velmora
