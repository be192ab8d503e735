/*
 * Keeps one object per sound server for the life of the process, so that a server found silent
 * stays marked as such for later callers.
 */
#include "sound/devices/SoundServer.h"

namespace velmora::sound {

SoundServer& SoundServer::jack()
{
    // Never destroyed, as calls left behind may still end.
    static auto* const server = new SoundServer("JACK");
    return *server;
}

SoundServer* SoundServer::of(RtAudio::Api api)
{
    static auto* const pulse = new SoundServer("PulseAudio");
    switch (api) {
    case RtAudio::UNIX_JACK:
        return &jack();
    case RtAudio::LINUX_PULSE:
        return pulse;
    default:
        return nullptr;
    }
}

void SoundServer::close(std::function<void()> closing)
{
    // An optional cannot hold void, so the task answers true.
    auto task = [closing = std::move(closing)] {
        closing();
        return true;
    };
    if (_answers)
        call({}, std::move(task));
    else
        std::thread(std::move(task)).detach();
}

void SoundServer::stopAsking(const Log& log)
{
    // The exchange lets only the first of several calls that time out together write to the log.
    if (_answers.exchange(false) && log)
        log("The " + _name + " server has not answered for " + std::to_string(PATIENCE.count()) +
            " s; going on without it");
}

} // namespace velmora::sound
