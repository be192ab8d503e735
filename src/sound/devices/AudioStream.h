#pragma once

#include "sound/devices/AudioDevice.h"
#include "sound/devices/FrameClock.h"
#include "sound/devices/Log.h"
#include "sound/devices/SoundServer.h"
#include "sound/devices/Ticker.h"
#include "sound/mixer/Resampler.h"

#include <atomic>
#include <optional>

namespace velmora::sound {

/// Calls `render` in real time for as long as it lives: for a device, or, while there is none that works, silently
/// by the clock. The calls may come from different threads, but never overlap.
class AudioStream {
public:
    /// The arrival is that of the keys that are to sound on the block's first frame, so that every key is heard one
    /// fixed delay after it arrived: the least that lets each be on time. None while no device plays.
    using Render = std::function<void(std::span<Frame>, std::optional<Arrival>)>;

    struct Setup {
        unsigned deviceRate() const { return device.rateFor(rate); }
        bool operator==(const Setup&) const = default;

        AudioDevice device = AudioDevice::none();
        unsigned leftChannel = 0;
        unsigned rightChannel = 1;
        unsigned rate = SAMPLE_RATE;
        unsigned blockFrames = 256;
    };

    /// Throws when the device cannot be opened.
    AudioStream(Setup setup, Render render, Log log);
    ~AudioStream();

    /// Whether a device is playing what is rendered.
    bool isAudible() const { return _isAudible; }

private:
    using Time = std::chrono::steady_clock::time_point;

    class Device;

    void openDevice();
    void serveDevice(float* output, unsigned frames, std::optional<ServerFrame> cycleStart);
    unsigned channelCount() const { return std::max(_setup.leftChannel, _setup.rightChannel) + 1; }
    void fill(std::span<float> interleaved);
    void renderForDevice(std::span<Frame> block);
    void renderAlone(std::span<Frame> block, std::optional<Arrival> keysFrom);
    /// From a key's arrival to the frame that it starts on, when the device asks for up to `deviceFrames` at once.
    std::int64_t keyDelay(unsigned deviceFrames) const;
    /// The arrival of the keys that sound on the rendered frame `frame`.
    std::optional<Arrival> keysFor(std::int64_t frame) const;
    void watchDevice();
    void keepTime();

    const Setup _setup;
    const Render _render;
    const Log _log;
    std::atomic<bool> _isAudible = false;
    std::atomic<bool> _hasRunAway = false;
    std::atomic_flag _isRendering;
    std::atomic<std::size_t> _framesSinceWatch = 0;
    /// How far the clock has rendered. Belongs to `_timekeeper` while there is one.
    Time _renderedUntil = std::chrono::steady_clock::now();
    Resampler _resampler;
    /// Audio thread, for the device.
    FrameClock _clock;
    std::int64_t _renderedForDevice = 0;
    /// The rendered frame that the device's present ask starts with, and, for a device of a sound server, the
    /// server's frame on which that is heard.
    std::int64_t _heardNext = 0;
    std::optional<ServerFrame> _heardNextOnServer;
    unsigned _largestAsk = 0;
    /// Rendered frames from a key's arrival to its first sound, as the server's frames place it exactly; a moment
    /// places it only as well as the device's pace is guessed, so it gets a margin.
    std::int64_t _keyDelayFrames = 0;
    Moment::duration _keyDelay{};
    ServerClient<Device> _device;
    std::optional<Ticker> _timekeeper;
    std::optional<Ticker> _watchdog;
};

} // namespace velmora::sound
