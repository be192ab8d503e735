#include "platform/media/SystemVideoDecoder.h"

#include "platform/core/Number.h"

namespace velmora {
namespace {

double secondsOf(qint64 millis)
{
    return static_cast<double>(millis) / 1000;
}

} // namespace

SystemVideoDecoder::SystemVideoDecoder()
{
    _player.setAudioOutput(&_sound);
    _player.setVideoSink(&_pictures);
    QObject::connect(&_pictures, &QVideoSink::videoFrameChanged, &_player, [this](const QVideoFrame& picture) {
        // An empty frame comes at the end, where the last picture should stay.
        if (picture.isValid() && !_player.source().isEmpty())
            dispatch(VideoDecoderEvent::PICTURE, {.picture = picture});
    });
    QObject::connect(&_player, &QMediaPlayer::durationChanged, [this](qint64 millis) {
        if (millis > 0)
            reportLater(VideoDecoderEvent::DURATION_KNOWN);
    });
    QObject::connect(&_player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            reportLater(VideoDecoderEvent::ENDED);
    });
    QObject::connect(&_player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& reason) {
        reportLater(VideoDecoderEvent::FAILED, reason);
    });
}

SystemVideoDecoder::~SystemVideoDecoder()
{
    _pictures.disconnect(&_player);
    _player.disconnect();
}

void SystemVideoDecoder::open(const QString& file)
{
    close();
    _player.setSource(QUrl::fromLocalFile(file));
    _player.pause();
}

void SystemVideoDecoder::close()
{
    _player.setSource({});
    _reports.clear();
}

void SystemVideoDecoder::seek(double time)
{
    _player.setPosition(toInt64(roundHalfUp(time * 1000)));
}

double SystemVideoDecoder::position() const
{
    return secondsOf(_player.position());
}

double SystemVideoDecoder::duration() const
{
    return _player.duration() > 0 ? secondsOf(_player.duration()) : NaN;
}

void SystemVideoDecoder::reportLater(VideoDecoderEvent::Type type, const QString& reason)
{
    _reports.after(0ms, [=, this] { dispatch(type, {.reason = reason}); });
}

} // namespace velmora
