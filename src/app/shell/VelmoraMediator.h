/*
 * Ties the Velmora view to the event bus and to the audio and MIDI device managers. The
 * constructor only stores the references, so all four objects must outlive the mediator.
 */
#pragma once

#include "app/shell/Velmora.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class AudioDeviceManager;
class MidiDeviceManager;

/// Changes the screens, and announces keyboards as they come and go.
class VelmoraMediator : public Mediator {
public:
    VelmoraMediator(Velmora& view, EventBus& bus, AudioDeviceManager& audio, MidiDeviceManager& midi)
        : _view(view), _bus(bus), _audio(audio), _midi(midi)
    {}

private:
    void onRegister() override;

    void showScreen(const QString& location);
    void showKeyboardMessage();

    // No argument names the screen type, so a call has to spell it out, as in
    // pushUnlessActive<SomeScreen>().
    template <typename Screen>
    void pushUnlessActive();

    Velmora& _view;
    EventBus& _bus;
    AudioDeviceManager& _audio;
    MidiDeviceManager& _midi;
};

} // namespace velmora
