#pragma once

#include "sound/devices/JackMidiInput.h"
#include "sound/devices/MidiPorts.h"
#include "sound/mixer/KeyQueue.h"

#include <functional>
#include <span>

namespace velmora::sound {

/// The keys and the sustain pedal of one MIDI input, on any channel, each with the moment it arrived.
class MidiInput {
public:
    /// Called on the driver's thread, or by `refresh` and `select` once that has ended; never by two at once. Keys
    /// let go because their input has gone carry no moment.
    using Listener = std::function<void(KeyMessage)>;

    MidiInput(Listener listener, const Log& log) : _listener(std::move(listener)), _ports(log), _log(log) {}
    ~MidiInput();

    MidiInput(const MidiInput&) = delete;
    MidiInput& operator=(const MidiInput&) = delete;

    /// Lists the inputs again. If the selected one has gone, its keys and pedal are released.
    const std::vector<MidiPort>& refresh(bool jackRuns);
    const std::vector<MidiPort>& ports() const { return _ports.list(); }

    /// Throws when there is no such port, it cannot be opened or its server does not answer.
    void select(std::size_t index);

private:
    void close();
    void listenTo(const MidiPort& port);
    void receive(std::span<const unsigned char> bytes, Arrival arrived);
    void report(KeyMessage message);

    const Listener _listener;
    MidiPorts<RtMidiIn> _ports;
    const Log _log;
    KeySet _down;
    std::optional<MidiPort> _selected;
    ServerClient<RtMidiIn> _client;
    /// For a port of JACK, in place of `_client`.
    ServerClient<JackMidiInput> _jackClient;
};

} // namespace velmora::sound
