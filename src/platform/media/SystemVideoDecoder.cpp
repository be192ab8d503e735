/*
 * Adapts `QMediaPlayer` to the decoder interface. Qt's signals become events that go out later
 * through `_reports`, which `close` clears along with the rest of the source's state. Opening,
 * retrying and going on without sound all pass through `load`, which plays or pauses according to
 * `_shouldPlay`.
 */
#include "platform/media/SystemVideoDecoder.h"

#include "platform/core/Number.h"

namespace velmora {
namespace {

double secondsOf(qint64 millis)
{
    return static_cast<double>(millis) / 1000;
}

std::function<bool()>& soundCheck()
{
    static std::function<bool()> check = [] { return true; };
    return check;
}

} // namespace

SystemVideoDecoder::SystemVideoDecoder()
{
    attachSound();
    _player.setVideoSink(&_pictures);
    QObject::connect(&_pictures, &QVideoSink::videoFrameChanged, &_player, [this](const QVideoFrame& picture) {
        // An empty frame comes at the end, where the last picture should stay.
        if (!picture.isValid() || _player.source().isEmpty() || isResuming())
            return;
        // A picture proves that the file can be decoded, so the nudging stops and later errors no
        // longer lead to a plain reload.
        _awaitedPicture.end();
        _retriesLeft = 0;
        _hasShownPicture = true;
        reportLater(VideoDecoderEvent::PICTURE, picture);
    });
    QObject::connect(&_player, &QMediaPlayer::durationChanged, [this](qint64 millis) {
        if (millis > 0)
            reportLater(VideoDecoderEvent::DURATION_KNOWN);
    });
    QObject::connect(&_player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            reportLater(VideoDecoderEvent::ENDED);
        else if (_resumeAt && status == QMediaPlayer::LoadedMedia)
            _player.setPosition(*_resumeAt);
    });
    QObject::connect(&_player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& reason) {
        _reports.after(0ms, [this, reason] { onError(reason); });
    });
}

SystemVideoDecoder::~SystemVideoDecoder()
{
    // `_reports` and the other members declared after the player are destroyed before it, so no
    // signal may reach the handlers by then.
    _pictures.disconnect(&_player);
    _player.disconnect();
}

void SystemVideoDecoder::setSoundCheck(std::function<bool()> check)
{
    soundCheck() = std::move(check);
}

void SystemVideoDecoder::attachSound()
{
    _player.setAudioOutput(soundCheck()() ? &_sound : nullptr);
}

void SystemVideoDecoder::open(const QString& file)
{
    // The sound server may be back.
    attachSound();
    // Set here and not in `load`, which the retries use too. A file that keeps failing is loaded
    // three times before `FAILED` goes out.
    _retriesLeft = 2;
    _shouldPlay = false;
    load(QUrl::fromLocalFile(file));
}

void SystemVideoDecoder::load(const QUrl& file)
{
    close();
    _player.setSource(file);
    _shouldPlay ? play() : pause();
    insistOnPicture();
}

void SystemVideoDecoder::onError(const QString& reason)
{
    // Once a picture has been shown, no retries are left and the sound is dropped instead. An
    // error after that finds no audio output and is reported.
    if (_retriesLeft-- > 0)
        load(_player.source());
    else if (_hasShownPicture && _player.audioOutput())
        playOnSilently();
    else
        dispatch(VideoDecoderEvent::FAILED, {.reason = reason});
}

void SystemVideoDecoder::playOnSilently()
{
    // Read before `load` empties the source. `_resumeAt` is set after it, because the `close`
    // inside would reset it.
    const qint64 position = _player.position();
    _player.setAudioOutput(nullptr);
    load(_player.source());
    _resumeAt = position;
}

void SystemVideoDecoder::close()
{
    _player.setSource({});
    _hasShownPicture = false;
    _resumeAt.reset();
    _awaitedPicture.end();
    _reports.clear();
}

void SystemVideoDecoder::play()
{
    _shouldPlay = true;
    _player.play();
}

void SystemVideoDecoder::pause()
{
    _shouldPlay = false;
    _player.pause();
}

void SystemVideoDecoder::seek(double time)
{
    const qint64 millis = toInt64(roundHalfUp(time * 1000));
    // The picture for this position is there or already awaited.
    if (millis == _player.position())
        return;
    _player.setPosition(millis);
    insistOnPicture();
}

void SystemVideoDecoder::insistOnPicture()
{
    _awaitedPicture = Clock::current().every(500ms, [this] {
        // A seek by a millisecond has it decoded again.
        if (_player.playbackState() == QMediaPlayer::PausedState && _player.hasVideo() && _player.duration() > 0)
            _player.setPosition(_player.position() ^ 1);
    });
}

bool SystemVideoDecoder::isResuming()
{
    // Reaching the old position ends the resuming, and pictures are let through from then on.
    if (_resumeAt && _player.position() >= *_resumeAt)
        _resumeAt.reset();
    return _resumeAt.has_value();
}

double SystemVideoDecoder::position() const
{
    // While a video resumes at 8000 and the player is still at 0, this gives 8 seconds, so the
    // time does not jump back.
    return secondsOf(std::max(_resumeAt.value_or(0), _player.position()));
}

double SystemVideoDecoder::duration() const
{
    return _player.duration() > 0 ? secondsOf(_player.duration()) : NaN;
}

void SystemVideoDecoder::reportLater(VideoDecoderEvent::Type type, const QVideoFrame& picture)
{
    _reports.after(0ms, [=, this] { dispatch(type, {.picture = picture}); });
}

} // namespace velmora
