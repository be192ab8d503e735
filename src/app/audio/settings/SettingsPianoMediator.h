/*
 * Declares the mediators of the piano settings page and of the prompt that measures a custom
 * keyboard. The two do not call each other: the page adds the prompt's view, and the prompt's
 * result goes to the settings and the bus.
 */
#pragma once

#include "app/audio/settings/SettingsViews.h"
#include "app/audio/settings/SoundSliders.h"
#include "platform/framework/EventBus.h"
#include "platform/framework/Mediator.h"

namespace velmora {

class MidiDeviceManager;

class SettingsPianoMediator : public Mediator {
public:
    SettingsPianoMediator(SettingsPianoView& view, EventBus& bus, MidiDeviceManager& midiDevices,
                          LocalSettingService& settings, IVelmoraJUCE& engine);

private:
    void onRegister() override;

    // Shows a placeholder label when there is no input.
    void showMidiInputs();
    // Works from the stored range, so it can be called again whenever that range has changed.
    void showKeyboardSize();
    // Applies a preset immediately, or opens the prompt for a custom size.
    void chooseKeyboardSize();
    void resetToDefaults();

    SettingsPianoView& _view;
    EventBus& _bus;
    MidiDeviceManager& _midiDevices;
    LocalSettingService& _settings;
    SoundSliders _sliders;
};

/// Learns the size of the keyboard from two keys.
class ConfigureKeyboardSizePromptMediator : public Mediator {
public:
    ConfigureKeyboardSizePromptMediator(ConfigureKeyboardSizePrompt& view, EventBus& bus, LocalSettingService& settings)
        : _view(view), _bus(bus), _settings(settings)
    {}

private:
    void onRegister() override;

    // Called for each key: the first is remembered, the second completes the range and removes the
    // prompt.
    void takeKey(int midiPitch);

    ConfigureKeyboardSizePrompt& _view;
    EventBus& _bus;
    LocalSettingService& _settings;
    /// 0 until it has been played.
    int _leftMostKey = 0;
};

} // namespace velmora
