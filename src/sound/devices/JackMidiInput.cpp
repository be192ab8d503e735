/*
 * Joins a JACK server with one MIDI input port and passes the events of each cycle to a receiver
 * on the server's thread. A cycle first moves the frame clock on, then stamps its events by it, so
 * each carries both a moment and a server frame. The receiver is set and withdrawn from other
 * threads through atomics alone.
 */
#include "sound/devices/JackMidiInput.h"

#include <jack/midiport.h>

#include <stdexcept>
#include <thread>

namespace velmora::sound {

JackMidiInput::JackMidiInput(const std::string& source)
{
    // Users see this name, so the caller holds the turn for it.
    _client.reset(jack_client_open("Velmora input", JackNoStartServer, nullptr));
    if (_client) {
        _rate = jack_get_sample_rate(_client.get());
        _clock.emplace(_rate);
        _lastCycleStart = jack_last_frame_time(_client.get());
        _cycleStart = _lastCycleStart;
        _port = jack_port_register(_client.get(), "keyboard", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    }
    // The process callback uses the clock and the port, so both are in place before activation.
    // JACK connects only ports of an active client, so the connection comes last.
    if (!_port || jack_set_process_callback(_client.get(), process, this) != 0 || jack_activate(_client.get()) != 0 ||
        jack_connect(_client.get(), source.c_str(), jack_port_name(_port)) != 0)
        throw std::runtime_error("Cannot listen to " + source);
}

void JackMidiInput::connect(Receive receive, void* listener)
{
    // Stored before the receiver: process reads the receiver first, so once it sees one, the
    // listener is there too.
    _listener = listener;
    _receive = receive;
}

void JackMidiInput::disconnect()
{
    // process counts itself in before it reads the receiver, so it either finds null here or is
    // waited for below. Calling this from within the receiver would wait forever.
    _receive = nullptr;
    while (_serving > 0)
        std::this_thread::yield();
}

int JackMidiInput::process(jack_nframes_t frames, void* self)
{
    auto& input = *static_cast<JackMidiInput*>(self);
    ++input._serving;
    void* const buffer = jack_port_get_buffer(input._port, frames);
    const jack_nframes_t cycleStart = jack_last_frame_time(input._client.get());
    // The unsigned difference survives the wrap: from 4294967200 to 160 it is 256, which the
    // 64-bit count adds.
    input._cycleStart += static_cast<jack_nframes_t>(cycleStart - std::exchange(input._lastCycleStart, cycleStart));
    input._clock->observe(std::chrono::steady_clock::now(), input._cycleStart);

    const Receive receive = input._receive;
    const std::uint32_t count = receive ? jack_midi_get_event_count(buffer) : 0;
    for (std::uint32_t index = 0; index < count; ++index) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, index) == 0)
            receive(input._listener, {event.buffer, event.size},
                    {*input._clock->momentOf(input._cycleStart + event.time),
                     ServerFrame{cycleStart + event.time, input._rate}});
    }
    --input._serving;
    return 0;
}

} // namespace velmora::sound
