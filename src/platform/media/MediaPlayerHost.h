#pragma once

#include "platform/framework/Part.h"
#include "platform/media/MediaPlayer.h"

#include <QPointer>
#include <QVideoSink>

namespace velmora {

/// Owns a media player, and hands its pictures to the display that QML makes for them.
class MediaPlayerHost : public Part {
    Q_OBJECT
    VELMORA_PROPERTY(bool, hasPicture, setHasPicture);
    /// Width over height of the last video shown.
    VELMORA_PROPERTY(double, aspectRatio, setAspectRatio, 16.0 / 9);

public:
    explicit MediaPlayerHost(QObject* parent);

    Q_INVOKABLE void showOn(QObject* videoSink);

    MediaPlayer mediaPlayer;

private:
    void showPicture();

    QPointer<QVideoSink> _display;
    Scope _scope;
};

} // namespace velmora
