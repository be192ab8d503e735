/*
 * Passes the player's current picture to a video sink when the picture changes or a sink is set.
 */
#include "platform/media/MediaPlayerHost.h"

namespace velmora {

MediaPlayerHost::MediaPlayerHost(QObject* parent) : Part(parent)
{
    _scope.on(mediaPlayer, MediaEvent::PICTURE_CHANGE, [this] { showPicture(); });
}

void MediaPlayerHost::showOn(QObject* videoSink)
{
    // Null for an object of another type; the properties then still follow the player.
    _display = qobject_cast<QVideoSink*>(videoSink);
    showPicture();
}

void MediaPlayerHost::showPicture()
{
    const QVideoFrame& picture = mediaPlayer.picture();
    // An empty picture keeps the previous ratio.
    if (const QSizeF size = picture.size(); !size.isEmpty())
        setAspectRatio(size.width() / size.height());
    if (_display)
        _display->setVideoFrame(picture);
    setHasPicture(picture.isValid());
}

} // namespace velmora
