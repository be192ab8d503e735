/*
 * Drives a `VideoDecoder` and turns its reports, together with a tick on each frame of the clock,
 * into media events. The active tick is what counts as playing. `play` and `seek` leave the
 * starting time and a joining flag for the next tick that sees the video move, which works out the
 * cue points from them.
 */
#include "platform/media/MediaPlayer.h"

#include "platform/media/SystemVideoDecoder.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void MediaPlayer::setDecoder(std::unique_ptr<VideoDecoder> decoder)
{
    using Report = VideoDecoderEvent;
    // Comes first, because it closes the old decoder, which the assignment below destroys.
    clearSource();
    _decoder = std::move(decoder);
    _scope.on(*_decoder, Report::PICTURE, [this](const Report& report) { showPicture(report.picture); });
    _scope.on(*_decoder, Report::DURATION_KNOWN,
              [this] { dispatch(MediaEvent::DURATION_CHANGE, {.time = duration()}); });
    _scope.on(*_decoder, Report::ENDED, [this] { complete(); });
    _scope.on(*_decoder, Report::FAILED,
              [this](const Report& report) { dispatch(MediaEvent::MEDIA_ERROR, {.reason = report.reason}); });
}

void MediaPlayer::setSource(const QString& file)
{
    if (!_decoder)
        setDecoder(std::make_unique<SystemVideoDecoder>());
    clearSource();
    _hasSource = true;
    _decoder->open(file);
}

void MediaPlayer::clearSource()
{
    _cuePoints.clear();
    // Without a source there may be no decoder either. The flag falls before the events go out, so
    // their listeners already read time and duration as NaN.
    if (!std::exchange(_hasSource, false))
        return;
    _isAtEnd = false;
    stopTicking();
    showPicture({});
    _decoder->close();
    dispatch(MediaEvent::DURATION_CHANGE);
    dispatch(MediaEvent::CURRENT_TIME_CHANGE);
}

void MediaPlayer::addCuePoint(double time, double duration)
{
    // NaN would upset the order of the map. A new entry starts at 0, so durations of 2 and 4 at
    // the same time leave 4.
    if (!std::isnan(time))
        _cuePoints[time] = std::max(_cuePoints[time], duration);
}

void MediaPlayer::play()
{
    if (!_hasSource || isPlaying())
        return;
    if (_isAtEnd)
        seek(0);
    _lastTime = currentTime();
    _isJoining = true;
    _decoder->setVolume(_volume);
    _decoder->play();
    _ticks = Clock::current().every(Clock::FRAME, [this] { tick(); });
    dispatch(MediaEvent::PLAY_STATE_CHANGE);
}

void MediaPlayer::preview()
{
    if (!_hasSource || isPlaying())
        return;
    _decoder->setVolume(0);
    _decoder->play();
}

void MediaPlayer::pause()
{
    if (_hasSource && !_isAtEnd)
        _decoder->pause();
    stopTicking();
}

void MediaPlayer::stop()
{
    // The other way round, the seek would hold this thread up until the decoder had come to rest.
    seek(0);
    pause();
}

void MediaPlayer::seek(double time)
{
    if (!_hasSource || std::isnan(time))
        return;
    // A decoder that has run out shows no picture until it is paused.
    if (std::exchange(_isAtEnd, false))
        _decoder->pause();
    // The order of the arguments matters: with an unknown duration, `std::min` compares against
    // NaN and returns `time`. With a duration of 10, 12 becomes 10 and -3 becomes 0.
    const double target = std::max(0.0, std::min(time, duration()));
    _lastTime = target;
    _isJoining = true;
    _decoder->seek(target);
    dispatch(MediaEvent::SEEKING_CHANGE, {.time = target});
    dispatch(MediaEvent::CURRENT_TIME_CHANGE, {.time = target});
}

void MediaPlayer::setVolume(double volume)
{
    _volume = volume;
    if (isPlaying())
        _decoder->setVolume(volume);
}

void MediaPlayer::stopTicking()
{
    // Emptied before the event, so that listeners find `isPlaying` false and a second call reports
    // nothing.
    if (std::exchange(_ticks, {}).isActive())
        dispatch(MediaEvent::PLAY_STATE_CHANGE);
}

void MediaPlayer::tick()
{
    // A decoder takes a moment to get going, and whoever set off by its time before then would run ahead of it.
    const double now = currentTime();
    const double before = std::exchange(_lastTime, now);
    if (now == before)
        return;

    const bool isJoining = std::exchange(_isJoining, false);
    // Take a cue point at 5 lasting 3. Moving from 4.9 to 5.1 crosses it. Landing at 6 and moving
    // to 6.1 reports it only when joining, as 6.1 is before 8. Landing on 5 itself counts even
    // without a duration. The times are collected first, since a listener may change the map or
    // pause.
    std::vector<double> reached;
    for (const auto& [time, duration] : _cuePoints)
        if (time <= now && (time > before || (isJoining && (time == before || now < time + duration))))
            reached.push_back(time);

    dispatch(MediaEvent::CURRENT_TIME_CHANGE, {.time = now});
    for (const double time : reached)
        if (isPlaying())
            dispatch(MediaEvent::CUE_POINT_REACHED, {.time = time});
}

void MediaPlayer::showPicture(const QVideoFrame& picture)
{
    // `clearSource` shows an empty picture, which makes the next valid one the first again.
    const bool isFirst = !std::exchange(_picture, picture).isValid() && picture.isValid();
    dispatch(MediaEvent::PICTURE_CHANGE);
    if (isFirst)
        dispatch(MediaEvent::FIRST_PICTURE);
}

void MediaPlayer::complete()
{
    // Noted even for a preview that runs out, so that `play` then starts over.
    _isAtEnd = true;
    if (!isPlaying())
        return;
    dispatch(MediaEvent::CURRENT_TIME_CHANGE, {.time = duration()});
    stopTicking();
    dispatch(MediaEvent::COMPLETE);
}

} // namespace velmora
