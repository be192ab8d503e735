#pragma once

#include "sound/devices/FrameClock.h"
#include "sound/mixer/KeyQueue.h"

#include <jack/jack.h>

#include <atomic>
#include <memory>
#include <span>
#include <string>

namespace velmora::sound {

/// One JACK MIDI source, whose messages carry the frame that the server gives each: RtMidi would give them all the
/// moment at which it reads them, the start of the server's cycle, however far into the cycle they were sent. An
/// output of the same server places them by that frame. For any other, frames become moments as the audio output
/// makes them, by the steady pace of the cycles, so that the two agree while the server is late.
class JackMidiInput {
public:
    /// Called on the server's thread.
    using Receive = void (*)(void* listener, std::span<const unsigned char> bytes, Arrival arrived);

    /// Throws when the source cannot be joined.
    explicit JackMidiInput(const std::string& source);

    JackMidiInput(const JackMidiInput&) = delete;
    JackMidiInput& operator=(const JackMidiInput&) = delete;

    void connect(Receive receive, void* listener);
    /// Returns once the server's thread has left the listener.
    void disconnect();

private:
    static int process(jack_nframes_t frames, void* self);

    jack_port_t* _port = nullptr;
    std::atomic<Receive> _receive = nullptr;
    std::atomic<void*> _listener = nullptr;
    std::atomic<int> _serving = 0;
    /// The server's thread's.
    std::optional<FrameClock> _clock;
    std::uint32_t _rate = 0;
    /// The server counts frames in 32 bits, which wrap round within a day.
    std::int64_t _cycleStart = 0;
    jack_nframes_t _lastCycleStart = 0;
    /// Last, so that the server's thread has left before the rest goes.
    std::unique_ptr<jack_client_t, decltype(&jack_client_close)> _client{nullptr, jack_client_close};
};

} // namespace velmora::sound
