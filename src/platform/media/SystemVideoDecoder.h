#pragma once

#include "platform/core/Scope.h"
#include "platform/media/VideoDecoder.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoSink>

namespace velmora {

/// Decodes with Qt Multimedia. The first one to be made starts the system's media framework, which takes a while.
class SystemVideoDecoder final : public VideoDecoder {
public:
    SystemVideoDecoder();
    ~SystemVideoDecoder() override;

    void open(const QString& file) override;
    void close() override;

    void play() override { _player.play(); }
    void pause() override { _player.pause(); }
    void seek(double time) override;
    void setVolume(double volume) override { _sound.setVolume(static_cast<float>(volume)); }

    double position() const override;
    double duration() const override;

private:
    /// Qt reports from inside its own calls, where it must not be told to do something else.
    void reportLater(VideoDecoderEvent::Type type, const QString& reason = {});

    QAudioOutput _sound;
    QVideoSink _pictures;
    QMediaPlayer _player;
    Scope _reports;
};

} // namespace velmora
