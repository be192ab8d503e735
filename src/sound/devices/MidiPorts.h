#pragma once

#include "sound/devices/Log.h"
#include "sound/devices/SoundServer.h"

#include <rtmidi/RtMidi.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora::sound {

struct MidiPort {
    bool operator==(const MidiPort& other) const { return api == other.api && address == other.address; }

    /// Stays the same when the device is plugged in again, and is unique in its list.
    std::string name;
    RtMidi::Api api = RtMidi::UNSPECIFIED;
    /// What the system calls the port at present.
    std::string address;
};

/// The server behind `api`; none for a system that speaks to the card itself.
inline SoundServer* serverOf(RtMidi::Api api)
{
    return api == RtMidi::UNIX_JACK ? &SoundServer::jack() : nullptr;
}

/// A client of `api`, which closes through its server if it has one.
template <typename Client>
ServerClient<Client> makeMidiClient(RtMidi::Api api, const std::string& name)
{
    return {new Client(api, name), {serverOf(api)}};
}

/// `found` without loop-through ports, each named: first those already `known`, as they were, then the new ones.
std::vector<MidiPort> mergePorts(std::vector<MidiPort> known, const std::vector<MidiPort>& found);

/// The ALSA and JACK ports of one direction; `Client` is `RtMidiIn` or `RtMidiOut`.
template <typename Client>
class MidiPorts {
public:
    explicit MidiPorts(Log log) : _log(std::move(log)) {}

    /// Asks the systems again. Cheap, because the clients that ask stay open.
    const std::vector<MidiPort>& refresh(bool jackRuns);
    /// As of the last refresh.
    const std::vector<MidiPort>& list() const { return _ports; }

private:
    void addJackPorts(std::vector<MidiPort>& found);

    const Log _log;
    ServerClient<Client> _alsa;
    ServerClient<Client> _jack;
    std::vector<MidiPort> _ports;
};

} // namespace velmora::sound
