#pragma once

#include "platform/core/Number.h"
#include "platform/core/Scope.h"
#include "platform/media/VideoDecoder.h"

#include <map>

namespace velmora {

struct MediaEvent : Event {
    using Type = EventType<MediaEvent>;

    static constexpr Type PICTURE_CHANGE{"pictureChange"};
    /// Follows the first picture of a source.
    static constexpr Type FIRST_PICTURE{"firstPicture"};
    static constexpr Type PLAY_STATE_CHANGE{"playStateChange"};
    static constexpr Type COMPLETE{"complete"};
    static constexpr Type MEDIA_ERROR{"mediaError"};
    // These carry a time.
    static constexpr Type DURATION_CHANGE{"durationChange"};
    static constexpr Type CURRENT_TIME_CHANGE{"currentTimeChange"};
    static constexpr Type SEEKING_CHANGE{"seekingChange"};
    static constexpr Type CUE_POINT_REACHED{"cuePointReached"};

    double time = NaN;
    QString reason;
};

/// Plays a local video and reports the cue points on its timeline. It neither starts nor rewinds by itself. Times are
/// in seconds, and NaN while they are unknown.
class MediaPlayer : public EventDispatcher {
public:
    /// Unless it is given one, the player makes the system's decoder when it gets its first source.
    void setDecoder(std::unique_ptr<VideoDecoder> decoder);

    // Both drop the cue points.
    void setSource(const QString& file);
    void clearSource();
    bool hasSource() const { return _hasSource; }

    /// A cue point is reached when play crosses its time, and when play resumes or lands inside its duration. Those
    /// that start together become one, with the longest duration.
    void addCuePoint(double time, double duration);
    /// Reports the cue points that play is inside once more, as if it had just resumed.
    void rejoinCuePoints() { _isJoining = true; }

    /// Starts over if the end has been reached.
    void play();
    /// Runs without sound or reports until `play` or `pause`. This does not count as playing.
    void preview();
    void pause();
    void stop();
    /// Ignores NaN.
    void seek(double time);
    /// From 0 to 1.
    void setVolume(double volume);

    bool isPlaying() const { return _ticks.isActive(); }
    double currentTime() const { return _hasSource ? _decoder->position() : NaN; }
    double duration() const { return _hasSource ? _decoder->duration() : NaN; }
    /// Not valid while there is none.
    const QVideoFrame& picture() const { return _picture; }

private:
    void stopTicking();
    void tick();
    void showPicture(const QVideoFrame& picture);
    void complete();

    std::unique_ptr<VideoDecoder> _decoder;
    bool _hasSource = false;
    bool _isAtEnd = false;
    double _volume = 1;
    QVideoFrame _picture;
    /// Durations by time.
    std::map<double, double> _cuePoints;
    double _lastTime = 0;
    /// Play has resumed or landed, and the video has not moved since.
    bool _isJoining = false;
    Connection _ticks;
    Scope _scope;
};

} // namespace velmora
