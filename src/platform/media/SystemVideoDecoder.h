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

    /// Tells whether the system's sound answers. Giving a video its sound opens the system's output on this thread,
    /// which would wait for ever on a sound server that does not, so a video then plays without.
    static void setSoundCheck(std::function<bool()> check);

    void open(const QString& file) override;
    void close() override;

    void play() override;
    void pause() override;
    void seek(double time) override;
    void setVolume(double volume) override { _sound.setVolume(static_cast<float>(volume)); }

    double position() const override;
    double duration() const override;

private:
    void attachSound();
    void load(const QUrl& file);
    /// Qt reports from inside its own calls, which it fails if they take long or are told to do something else.
    void reportLater(VideoDecoderEvent::Type type, const QVideoFrame& picture = {});
    /// Qt also gives a good file up when this thread is slow to answer as it loads, so that gets further attempts.
    void onError(const QString& reason);
    /// A sound server that drops the program takes the sound of a playing video with it, and Qt gives the video up
    /// too. It goes on from where it was, without sound.
    void playOnSilently();
    /// Whether a source loaded again has yet to get back to where it was, showing its beginning meanwhile.
    bool isResuming();

    /// Qt drops a picture that this thread is too busy to take, and while paused no other would follow.
    void insistOnPicture();

    QAudioOutput _sound;
    QVideoSink _pictures;
    QMediaPlayer _player;
    int _retriesLeft = 0;
    bool _shouldPlay = false;
    bool _hasShownPicture = false;
    /// In milliseconds.
    std::optional<qint64> _resumeAt;
    Connection _awaitedPicture;
    Scope _reports;
};

} // namespace velmora
