#pragma once

#include "sound/devices/Log.h"

#include <rtaudio/RtAudio.h>

#include <string>
#include <vector>

namespace velmora::sound {

struct AudioDevice {
    /// The stand-in for a computer that has no output.
    static AudioDevice none();

    bool isReal() const { return api != RtAudio::RTAUDIO_DUMMY; }
    /// Always with the mixer's rate, which comes first.
    std::vector<unsigned> offeredRates() const;
    /// The rate to run the device at when `wanted` is asked for.
    unsigned rateFor(unsigned wanted) const;

    bool operator==(const AudioDevice&) const = default;

    std::string name;
    RtAudio::Api api = RtAudio::RTAUDIO_DUMMY;
    unsigned id = 0;
    unsigned channelCount = 0;
    std::vector<unsigned> rates;
    unsigned preferredRate = 0;
};

/// The outputs of one sound system, its default first. Never empty.
struct AudioDeviceType {
    std::string name;
    std::vector<AudioDevice> devices;
};

/// The sound systems that have an output, in the order of preference. Starts no JACK server, and leaves out one
/// whose server does not answer, telling `log`.
std::vector<AudioDeviceType> findAudioDevices(const Log& log);

} // namespace velmora::sound
