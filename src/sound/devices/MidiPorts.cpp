/*
 * Lists the MIDI ports of ALSA and JACK and gives each a readable name that stays the same while
 * the port is there. A refresh collects bare addresses from both systems, then merges them into
 * the earlier list, which keeps its order and names. JACK is asked through its SoundServer, as it
 * may fail to answer.
 */
#include "sound/devices/MidiPorts.h"

#include "sound/devices/JackNames.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>

namespace velmora::sound {
namespace {

bool isLoopThrough(const MidiPort& port)
{
    static const std::regex LOOP_THROUGH("midi[ _-]through", std::regex::icase);
    return std::regex_search(port.address, LOOP_THROUGH);
}

/// ALSA writes "client:port 20:0", where the numbers change with every plugging and the port repeats the client.
std::string lastingName(const MidiPort& port)
{
    // "Piano:Piano MIDI 1 20:0" becomes "Piano MIDI 1", as the port repeats the client.
    // "Synth:Port A 24:0" does not, so it keeps its client and becomes "Synth:Port A".
    static const std::regex ALSA_ADDRESS(R"((?:([^:]+):(?=\1))?(.*) \d+:\d+)");
    std::smatch parts;
    const bool isAlsaAddress = port.api == RtMidi::LINUX_ALSA && std::regex_match(port.address, parts, ALSA_ADDRESS);
    return isAlsaAddress ? parts.str(2) : port.address;
}

std::string unusedName(const std::string& name, const std::vector<MidiPort>& ports)
{
    // With "Piano" taken, the next port of that name becomes "Piano (2)", then "Piano (3)".
    std::string candidate = name;
    for (int number = 2; std::ranges::count(ports, candidate, &MidiPort::name) > 0; ++number)
        candidate = name + " (" + std::to_string(number) + ")";
    return candidate;
}

template <typename Client>
void addPorts(RtMidi::Api api, ServerClient<Client>& client, std::vector<MidiPort>& ports)
{
    // The client is made once and reused on later calls. If an error comes midway, ports already
    // added stay in the list.
    try {
        if (!client)
            client = makeMidiClient<Client>(api, api == RtMidi::UNIX_JACK ? privateJackName("ports") : "Velmora ports");
        // Only system and address are filled in; the name is left to mergePorts.
        for (unsigned index = 0, count = client->getPortCount(); index < count; ++index)
            if (std::string address = client->getPortName(index); !address.empty())
                ports.push_back({.api = api, .address = std::move(address)});
    } catch (const RtMidiError&) {
        // The system is not there, and is tried again next time.
    }
}

} // namespace

std::vector<MidiPort> mergePorts(std::vector<MidiPort> known, const std::vector<MidiPort>& found)
{
    // Found ports have no name yet while known ones do, so this needs an equality of ports that
    // disregards the name.
    std::erase_if(known, [&](const MidiPort& port) { return std::ranges::count(found, port) == 0; });
    // The known list grows as it is checked, so a port found twice is added once. When "Piano"
    // goes, "Piano (2)" keeps its name, and a newcomer may take "Piano".
    for (const MidiPort& port : found)
        if (std::ranges::count(known, port) == 0 && !isLoopThrough(port))
            known.push_back({unusedName(lastingName(port), known), port.api, port.address});
    return known;
}

template <typename Client>
const std::vector<MidiPort>& MidiPorts<Client>::refresh(bool jackRuns)
{
    std::vector<MidiPort> found;
    // Without the sequencer's device file ALSA is not asked at all; an error while looking counts
    // as no file.
    if (std::error_code ignored; std::filesystem::exists("/dev/snd/seq", ignored))
        addPorts(RtMidi::LINUX_ALSA, _alsa, found);
    if (jackRuns && SoundServer::jack().answers())
        addJackPorts(found);
    else
        _jack.reset();
    return _ports = mergePorts(std::move(_ports), found);
}

template <typename Client>
void MidiPorts<Client>::addJackPorts(std::vector<MidiPort>& found)
{
    // The client goes with the question, so that it stays with a server that does not answer.
    auto asked = SoundServer::jack().call(_log, [client = std::move(_jack)]() mutable {
        std::vector<MidiPort> ports;
        addPorts(RtMidi::UNIX_JACK, client, ports);
        return std::pair(std::move(client), std::move(ports));
    });
    // The client went with the call, so _jack is empty now and the next refresh makes a new one.
    // With no JACK ports found, the merge drops those known so far.
    if (!asked)
        return;
    _jack = std::move(asked->first);
    std::ranges::move(asked->second, std::back_inserter(found));
}

// The member bodies are in this file, so the client types used elsewhere must be instantiated
// here.
template class MidiPorts<RtMidiIn>;
template class MidiPorts<RtMidiOut>;

} // namespace velmora::sound
