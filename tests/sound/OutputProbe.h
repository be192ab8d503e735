#pragma once

#include <rtaudio/RtAudio.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace velmora {

/// Listens to the left channel of what the engine sends to the running `JackServer`.
class OutputProbe {
public:
    OutputProbe()
    {
        _jack.showWarnings(false);
        for (unsigned id = 0; id < _jack.getDeviceCount(); ++id)
            if (const RtAudio::DeviceInfo info = _jack.getDeviceInfo(id); info.name == "Velmora") {
                RtAudio::StreamParameters input{.deviceId = id, .nChannels = 1};
                unsigned blockFrames = 0;
                _jack.openStream(nullptr, &input, RTAUDIO_FLOAT32, info.preferredSampleRate, &blockFrames, hear, this);
                _jack.startStream();
                return;
            }
        throw std::runtime_error("The engine is not playing through JACK");
    }

    /// The peak of the latest block.
    float level() const { return _level; }
    /// How much sound has passed.
    double seconds() const { return _seconds; }

    /// A condition that holds once this much more sound has passed.
    auto after(double seconds) const
    {
        return [this, end = _seconds + seconds] { return _seconds >= end; };
    }

private:
    static int hear(void*, void* input, unsigned frames, double seconds, RtAudioStreamStatus, void* self)
    {
        float peak = 0;
        for (unsigned i = 0; i < frames; ++i)
            peak = std::max(peak, std::abs(static_cast<const float*>(input)[i]));
        static_cast<OutputProbe*>(self)->_level = peak;
        static_cast<OutputProbe*>(self)->_seconds = seconds;
        return 0;
    }

    std::atomic<float> _level = 0;
    std::atomic<double> _seconds = 0;
    RtAudio _jack{RtAudio::UNIX_JACK};
};

} // namespace velmora
