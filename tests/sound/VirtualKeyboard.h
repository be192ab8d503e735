#pragma once

#include <rtmidi/RtMidi.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace velmora {

/// A MIDI keyboard that is plugged into the running `JackServer` for as long as it lives. Its model names its JACK
/// client, so it bears the process's number, as another run may plug one in at the same moment (`JackServer`).
class VirtualKeyboard {
public:
    explicit VirtualKeyboard(const std::string& model = "Keyboard " + std::to_string(getpid()))
        : _model(model), _output(RtMidi::UNIX_JACK, model)
    {
        _output.openVirtualPort("keys");
    }

    /// As the engine lists it.
    std::string name() const { return _model + ":keys"; }

    void press(int note, int velocity = 100) { send(0x90, note, velocity); }
    void release(int note) { send(0x80, note, 64); }
    void pedal(bool down) { send(0xB0, 64, down ? 127 : 0); }

    void send(int status, int first, int second)
    {
        const std::vector<unsigned char> bytes{static_cast<unsigned char>(status), static_cast<unsigned char>(first),
                                               static_cast<unsigned char>(second)};
        _output.sendMessage(&bytes);
    }

private:
    std::string _model;
    RtMidiOut _output;
};

} // namespace velmora
