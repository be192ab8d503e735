#include "sound/devices/AudioOutput.h"

#include <utility>

namespace velmora::sound {

AudioOutput::AudioOutput(AudioStream::Render render, Log log) : _render(std::move(render)), _log(std::move(log))
{
    openDefault();
}

void AudioOutput::openDefault()
{
    _types = findAudioDevices(_log);
    _typeIndex = 0;
    // A default that does not open leaves the list, so that choosing the first entry always gives what plays now.
    while (!_types.empty() && !open(setupFor(devices().front())))
        _types.erase(_types.begin());
    if (!_types.empty())
        return;
    _log("No audio device was found; going on without sound");
    _types = {{"None", {AudioDevice::none()}}};
    open(setupFor(devices().front()));
}

void AudioOutput::recover()
{
    if (!_stream->isAudible())
        openDefault();
}

void AudioOutput::selectType(std::size_t index)
{
    const AudioDevice& device = _types.at(index).devices.front();
    // Set before the change, because a failed one ends in `openDefault`, which puts the index back
    // to 0. Selecting the present type again keeps the device chosen within it.
    if (std::exchange(_typeIndex, index) != index)
        change(setupFor(device));
}

void AudioOutput::selectDevice(std::size_t index)
{
    if (const AudioDevice& chosen = devices().at(index); chosen != device())
        change(setupFor(chosen));
}

void AudioOutput::selectChannels(unsigned left, unsigned right)
{
    if (std::max(left, right) >= device().channelCount)
        throw std::out_of_range(device().name + " has no such channel");
    AudioStream::Setup setup = _setup;
    setup.leftChannel = left;
    setup.rightChannel = right;
    change(setup);
}

void AudioOutput::selectRate(std::size_t index)
{
    AudioStream::Setup setup = _setup;
    setup.rate = device().offeredRates().at(index);
    change(setup);
}

void AudioOutput::setLatency(unsigned frames)
{
    AudioStream::Setup setup = _setup;
    setup.blockFrames = std::clamp(frames, MINIMUM_LATENCY, MAXIMUM_LATENCY);
    change(setup);
}

AudioStream::Setup AudioOutput::setupFor(const AudioDevice& device) const
{
    // Rate and block size carry over to the new device, but the channels do not, as it may have
    // fewer.
    return {.device = device,
            .rightChannel = device.channelCount > 1 ? 1U : 0U,
            .rate = _setup.rate,
            .blockFrames = _setup.blockFrames};
}

void AudioOutput::change(const AudioStream::Setup& setup)
{
    // An equal setup does not interrupt the sound.
    if (setup != _setup && !open(setup))
        openDefault();
}

bool AudioOutput::open(const AudioStream::Setup& setup)
{
    try {
        // Destroys the old stream first, so after a failure there is none until `openDefault` has
        // run.
        _stream.emplace(setup, _render, _log);
        // Stored only on success, so a rate that failed is not carried over to the default device.
        _setup = setup;
        return true;
    } catch (const std::runtime_error& error) {
        _log("Cannot open the audio device " + setup.device.name + ": " + error.what());
        return false;
    }
}

} // namespace velmora::sound
