#pragma once

#include "sound/devices/AudioStream.h"

namespace velmora::sound {

/// The choice of output. From the start it plays through the first device that opens, and there is always a stream,
/// if only a silent one. An index out of range throws and changes nothing.
class AudioOutput {
public:
    /// Latency is the size of a block, in frames.
    static constexpr unsigned MINIMUM_LATENCY = 16;
    static constexpr unsigned MAXIMUM_LATENCY = 8192;
    static constexpr unsigned DEFAULT_LATENCY = 256;

    AudioOutput(AudioStream::Render render, Log log);

    const std::vector<AudioDeviceType>& types() const { return _types; }
    /// Those of the selected type.
    const std::vector<AudioDevice>& devices() const { return _types[_typeIndex].devices; }
    const AudioDevice& device() const { return _setup.device; }

    void selectType(std::size_t index);
    void selectDevice(std::size_t index);
    void selectChannels(unsigned left, unsigned right);
    /// The index is into the device's offered rates.
    void selectRate(std::size_t index);
    void setLatency(unsigned frames);

    /// Looks for an output afresh if there is no sound at present.
    void recover();

private:
    void openDefault();
    AudioStream::Setup setupFor(const AudioDevice& device) const;
    void change(const AudioStream::Setup& setup);
    bool open(const AudioStream::Setup& setup);

    const AudioStream::Render _render;
    const Log _log;
    std::vector<AudioDeviceType> _types;
    std::size_t _typeIndex = 0;
    AudioStream::Setup _setup{.blockFrames = DEFAULT_LATENCY};
    std::optional<AudioStream> _stream;
};

} // namespace velmora::sound
