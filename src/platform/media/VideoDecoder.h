#pragma once

#include "platform/core/EventDispatcher.h"

#include <QString>
#include <QVideoFrame>

namespace velmora {

struct VideoDecoderEvent : Event {
    using Type = EventType<VideoDecoderEvent>;

    static constexpr Type PICTURE{"picture"};
    static constexpr Type DURATION_KNOWN{"durationKnown"};
    static constexpr Type ENDED{"ended"};
    static constexpr Type FAILED{"failed"};

    QVideoFrame picture;
    QString reason;
};

/// Turns one video file at a time into pictures and sound. Times are in seconds.
class VideoDecoder : public EventDispatcher {
public:
    virtual ~VideoDecoder() = default;

    /// Decodes up to the first picture and waits there. The content tells the format, not the name.
    virtual void open(const QString& file) = 0;
    virtual void close() = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double time) = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;

    virtual double position() const = 0;
    /// NaN while it is unknown.
    virtual double duration() const = 0;
};

} // namespace velmora
