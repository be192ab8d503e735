#include "sound/devices/AudioDevice.h"

#include "sound/devices/JackNames.h"
#include "sound/devices/SoundServer.h"
#include "sound/mixer/Frame.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace velmora::sound {
namespace {

std::vector<AudioDevice> askForOutputs(RtAudio::Api api)
{
    std::vector<AudioDevice> outputs;
    try {
        RtAudio system(api);
        system.showWarnings(false);
        for (unsigned id = 0, count = system.getDeviceCount(); id < count; ++id) {
            const RtAudio::DeviceInfo info = system.getDeviceInfo(id);
            if (info.probed && info.outputChannels > 0)
                outputs.insert(info.isDefaultOutput ? outputs.begin() : outputs.end(),
                               {info.name, api, id, info.outputChannels, info.sampleRates, info.preferredSampleRate});
        }
    } catch (const RtAudioError&) {
        // A system that fails while it is asked has no more to offer.
    }
    return outputs;
}

std::vector<AudioDevice> outputsOf(RtAudio::Api api, const Log& log)
{
    // Without a card ALSA only fills the terminal with complaints.
    if (std::error_code ignored; api == RtAudio::LINUX_ALSA && !std::filesystem::exists("/dev/snd", ignored))
        return {};
    // The sound library lists a JACK server's devices through clients of names of its own.
    const auto turn = sharedJackNameTurnFor(api);
    return SoundServer::callOn(SoundServer::of(api), log, [api] { return askForOutputs(api); })
        .value_or(std::vector<AudioDevice>());
}

} // namespace

AudioDevice AudioDevice::none()
{
    return {.name = "No audio device", .channelCount = 2, .rates = {SAMPLE_RATE}, .preferredRate = SAMPLE_RATE};
}

std::vector<unsigned> AudioDevice::offeredRates() const
{
    std::vector<unsigned> offered{SAMPLE_RATE};
    std::ranges::remove_copy(rates, std::back_inserter(offered), unsigned{SAMPLE_RATE});
    return offered;
}

unsigned AudioDevice::rateFor(unsigned wanted) const
{
    return std::ranges::count(rates, wanted) > 0 ? wanted : preferredRate;
}

std::vector<AudioDeviceType> findAudioDevices(const Log& log)
{
    std::vector<RtAudio::Api> compiled;
    RtAudio::getCompiledApi(compiled);

    // A running server holds the card, so raw ALSA comes last.
    std::vector<AudioDeviceType> types;
    for (const RtAudio::Api api : {RtAudio::LINUX_PULSE, RtAudio::UNIX_JACK, RtAudio::LINUX_ALSA})
        if (std::ranges::count(compiled, api) > 0)
            if (auto outputs = outputsOf(api, log); !outputs.empty())
                types.push_back({RtAudio::getApiDisplayName(api), std::move(outputs)});
    return types;
}

} // namespace velmora::sound
