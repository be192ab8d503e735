#pragma once

#include "sound/mixer/Frame.h"
#include "sound/mixer/KeyQueue.h"

#include <cstdlib>
#include <optional>

namespace velmora::sound {

/// Tells when each frame of a stream is due, from the moments at which a device asks for them. A device may ask
/// late but never early, so the earliest that its asks allow over the last second stands for its steady pace, which
/// follows a device clock that drifts from the computer's. Audio thread.
class FrameClock {
public:
    explicit FrameClock(unsigned rate = SAMPLE_RATE) : _rate(rate) {}

    /// The device asks for the frames from `frame` on, at `now`.
    void observe(Moment now, std::int64_t frame)
    {
        const Moment origin = now - durationOf(frame);
        // A device that has skipped frames, or has just taken over, keeps a new pace.
        if (!_origin || origin - *_origin > NEW_PACE)
            _earlier = _latest = origin;
        if (frame >= _windowEnd) {
            _earlier = _latest;
            _latest = origin;
            _windowEnd = frame + _rate;
        }
        _latest = std::min(_latest, origin);
        _origin = std::min(_earlier, _latest);
    }

    /// None before the device has asked.
    std::optional<Moment> momentOf(std::int64_t frame) const
    {
        if (!_origin)
            return std::nullopt;
        return *_origin + durationOf(frame);
    }

private:
    static constexpr std::chrono::milliseconds NEW_PACE{50};

    Moment::duration durationOf(std::int64_t frames) const
    {
        using Nanoseconds = std::chrono::nanoseconds;
        const auto seconds = std::lldiv(frames, _rate);
        return std::chrono::round<Moment::duration>(std::chrono::seconds(seconds.quot) +
                                                    Nanoseconds(seconds.rem * std::nano::den / _rate));
    }

    const std::int64_t _rate;
    /// The moment of frame 0, at the earliest that the asks of this window and the one before allow.
    std::optional<Moment> _origin;
    Moment _earlier, _latest;
    std::int64_t _windowEnd = 0;
};

} // namespace velmora::sound
