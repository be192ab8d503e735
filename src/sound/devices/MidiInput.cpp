/*
 * Turns the raw messages of one selected MIDI port into key and pedal events for a listener. JACK
 * ports go through JackMidiInput, others through RtMidi, and both end in receive, which parses,
 * and report, which records what is down. That record lets close release whatever is still held
 * when the port changes or goes.
 */
#include "sound/devices/MidiInput.h"

#include "sound/devices/JackNames.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::sound {
namespace {

constexpr unsigned char NOTE_OFF = 0x80;
constexpr unsigned char NOTE_ON = 0x90;
constexpr unsigned char CONTROL_CHANGE = 0xB0;
constexpr unsigned char SUSTAIN_CONTROLLER = 64;
constexpr unsigned char PEDAL_DOWN_FROM = 64;

// Masking the status byte drops the channel: 0x93, a note-on on the fourth channel, becomes 0x90.
// Data bytes have their top bit clear in MIDI, so anything above 0x7F is refused, as are messages
// shorter than three bytes.
std::optional<KeyMessage> keyMessageIn(std::span<const unsigned char> bytes)
{
    if (bytes.size() < 3 || bytes[1] > 0x7F || bytes[2] > 0x7F)
        return std::nullopt;
    const int kind = bytes[0] & 0xF0;
    if (kind == NOTE_ON)
        return KeyMessage{bytes[1], bytes[2]};
    if (kind == NOTE_OFF)
        return KeyMessage{bytes[1]};
    // The pedal is only up or down: 63 gives velocity zero, 64 gives full velocity.
    if (kind == CONTROL_CHANGE && bytes[1] == SUSTAIN_CONTROLLER)
        return KeyMessage{KeyMessage::PEDAL, bytes[2] >= PEDAL_DOWN_FROM ? KeyMessage::FULL_VELOCITY : std::uint8_t{}};
    return std::nullopt;
}

unsigned numberOf(const MidiPort& port, RtMidiIn& client)
{
    // The number is looked up by address at opening, because it shifts as other ports come and go.
    for (unsigned number = 0, count = client.getPortCount(); number < count; ++number)
        if (client.getPortName(number) == port.address)
            return number;
    throw std::runtime_error("The MIDI input " + port.name + " has gone");
}

template <typename Client, typename Open>
ServerClient<Client> openPort(const MidiPort& port, const Log& log, Open open)
{
    if (auto opened = SoundServer::callOn(serverOf(port.api), log, std::move(open)))
        return std::move(*opened);
    throw std::runtime_error("The MIDI input " + port.name + " does not answer");
}

} // namespace

MidiInput::~MidiInput()
{
    // Closing may be left to another thread, which must not reach this input.
    if (_client)
        _client->cancelCallback();
    if (_jackClient)
        _jackClient->disconnect();
}

const std::vector<MidiPort>& MidiInput::refresh(bool jackRuns)
{
    _ports.refresh(jackRuns);
    // Looks in the list just refreshed, so a port that has vanished is closed before the caller
    // sees the new list.
    if (_selected && std::ranges::count(ports(), *_selected) == 0)
        close();
    return ports();
}

void MidiInput::select(std::size_t index)
{
    // Throws for an index past the end, before the current input is touched.
    const MidiPort& port = ports().at(index);
    // Choosing the same port again leaves it open, so held keys are not cut off.
    if (port == _selected)
        return;
    close();
    listenTo(port);
    // Set only once the port is open: if opening throws, nothing is selected and the same port can
    // be tried again.
    _selected = port;
}

void MidiInput::listenTo(const MidiPort& port)
{
    if (port.api == RtMidi::UNIX_JACK) {
        // Holds its own copy of the port, so it does not depend on the caller's list while it
        // runs.
        auto open = [port] {
            return ServerClient<JackMidiInput>(new JackMidiInput(port.address), {serverOf(port.api)});
        };
        // Taken out here rather than inside the call, and held until the client has been opened
        // and connected.
        const SharedJackNameTurn turn;
        _jackClient = openPort<JackMidiInput>(port, _log, std::move(open));
        _jackClient->connect([](void* self, std::span<const unsigned char> bytes,
                                Arrival arrived) { static_cast<MidiInput*>(self)->receive(bytes, arrived); },
                             this);
        return;
    }
    auto open = [port] {
        auto client = makeMidiClient<RtMidiIn>(port.api, "Velmora input");
        client->openPort(numberOf(port, *client), "keyboard");
        return client;
    };
    _client = openPort<RtMidiIn>(port, _log, std::move(open));
    // The driver's thread reads each message as it comes.
    _client->setCallback(
        [](double, std::vector<unsigned char>* bytes, void* self) {
            static_cast<MidiInput*>(self)->receive(*bytes, {std::chrono::steady_clock::now()});
        },
        this);
}

void MidiInput::close()
{
    // Messages are stopped before the releases below, so that a late one does not press a key
    // again.
    if (_client)
        _client->cancelCallback();
    if (_jackClient)
        _jackClient->disconnect();
    _client.reset();
    _jackClient.reset();
    _selected.reset();
    // The pedal has its own place in the set, so it is released like a key. report clears each
    // entry, so a second close releases nothing more.
    for (std::uint8_t key = 0; key < _down.size(); ++key)
        if (_down[key])
            report({key});
}

void MidiInput::receive(std::span<const unsigned char> bytes, Arrival arrived)
{
    auto message = keyMessageIn(bytes);
    // Pedal values 20, 70, 90, 50 from a raised pedal report only 70 as down and 50 as up. Keys
    // pass even when already down, so a repeated note-on still reaches the listener.
    if (message)
        message->arrived = arrived;
    // A pedal sends a stream of values on its way down and up.
    if (message && (message->key != KeyMessage::PEDAL || message->isDown() != _down[KeyMessage::PEDAL]))
        report(*message);
}

void MidiInput::report(KeyMessage message)
{
    // Recorded before the listener is told, and nowhere else, so close can rely on it.
    _down[message.key] = message.isDown();
    _listener(message);
}

} // namespace velmora::sound
