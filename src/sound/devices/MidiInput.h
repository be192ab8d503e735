#pragma once

#include "sound/devices/MidiPorts.h"
#include "sound/mixer/KeyQueue.h"

#include <functional>
#include <span>

namespace velmora::sound {

/// The keys and the sustain pedal of one MIDI input, on any channel.
class MidiInput {
public:
    /// Called on the driver's thread, or by `refresh` and `select` once that has ended; never by two at once.
    using Listener = std::function<void(KeyMessage)>;

    explicit MidiInput(Listener listener) : _listener(std::move(listener)) {}

    /// Lists the inputs again. If the selected one has gone, its keys and pedal are released.
    const std::vector<MidiPort>& refresh(bool jackRuns);
    const std::vector<MidiPort>& ports() const { return _ports.list(); }

    /// Throws when there is no such port or it cannot be opened.
    void select(std::size_t index);

private:
    void close();
    void receive(std::span<const unsigned char> bytes);
    void report(KeyMessage message);

    const Listener _listener;
    MidiPorts<RtMidiIn> _ports;
    KeySet _down;
    std::optional<MidiPort> _selected;
    std::unique_ptr<RtMidiIn> _client;
};

} // namespace velmora::sound
