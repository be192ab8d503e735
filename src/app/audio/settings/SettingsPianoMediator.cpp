/*
 * Runs the piano settings page: MIDI input, keyboard size and sound sliders. The keyboard list is
 * built from a table of sizes, and a chosen row is either stored and announced at once or, for
 * "Custom", opens a prompt. The prompt's mediator then takes two key presses from the bus and
 * stores the range between them. Both routes end in `KeyRange::storeAndAnnounce()`, so listeners
 * get the same event either way.
 */
#include "app/audio/settings/SettingsPianoMediator.h"

#include "app/audio/MidiDeviceManager.h"
#include "app/audio/settings/KeyRange.h"

namespace velmora {
namespace {

struct KeyboardSize {
    const char* label;
    /// None for the entry that asks.
    std::optional<KeyRange> range;
};

// Both ends count: 36 to 84 is 84 - 36 + 1 = 49 keys. The row order is also the order of the list
// on the page, so a selected index leads straight back to its row.
constexpr std::array<KeyboardSize, 6> KEYBOARD_SIZES{{{"49 keys", KeyRange{36, 84}},
                                                      {"61 keys", KeyRange{36, 96}},
                                                      {"73 keys", KeyRange{24, 96}},
                                                      {"88 keys", KeyRange{21, 108}},
                                                      {"Custom", std::nullopt},
                                                      {"No keyboard", KeyRange{0, 0}}}};
// This and `NO_KEYBOARD` are row numbers in `KEYBOARD_SIZES` and must follow any change to its
// order.
constexpr int CUSTOM_SIZE = 4;
constexpr int NO_KEYBOARD = 5;

int sizeIndexOf(const KeyRange& range)
{
    // The range is wrapped in an optional to compare with the column. The "Custom" row holds none
    // and so never matches here.
    const auto preset = std::ranges::find(KEYBOARD_SIZES, std::optional(range), &KeyboardSize::range);
    if (preset != KEYBOARD_SIZES.end())
        return static_cast<int>(preset - KEYBOARD_SIZES.begin());
    // Reached when no preset fits: 40 to 80 shows as "Custom", while 0 to 60 counts as no keyboard
    // because it starts at 0.
    return range.lowest == 0 ? NO_KEYBOARD : CUSTOM_SIZE;
}

} // namespace

// Each row ties a slider to the setting that stores its value and the engine method that applies
// it.
SettingsPianoMediator::SettingsPianoMediator(SettingsPianoView& view, EventBus& bus, MidiDeviceManager& midiDevices,
                                             LocalSettingService& settings, IVelmoraJUCE& engine)
    : _view(view), _bus(bus), _midiDevices(midiDevices), _settings(settings),
      _sliders(settings, engine,
               {{view.inp_pianoVolume, VolumeSetting::PIANO_VOLUME, &IVelmoraJUCE::setPianoVolume},
                {view.inp_brightness, DODuzurReverbSetting::BRIGHTNESS, &IVelmoraJUCE::setBrightness},
                {view.inp_wetness, DODuzurReverbSetting::WETNESS, &IVelmoraJUCE::setReverbWetLevel},
                {view.inp_dryness, DODuzurReverbSetting::DRYNESS, &IVelmoraJUCE::setReverbDryLevel},
                {view.inp_roomSize, DODuzurReverbSetting::ROOM_SIZE, &IVelmoraJUCE::setReverbRoomSize},
                {view.inp_damping, DODuzurReverbSetting::DAMPING, &IVelmoraJUCE::setReverbDamping},
                {view.inp_width, DODuzurReverbSetting::WIDTH, &IVelmoraJUCE::setReverbWidth}})
{}

void SettingsPianoMediator::onRegister()
{
    _scope.on(_view.list_midi, PartEvent::CHANGE,
              [this] { _midiDevices.setMidiDeviceByName(_view.list_midi.selectedLabel()); });
    _scope.on(_view.list_keyboardSize, PartEvent::CHANGE, [this] { chooseKeyboardSize(); });
    _scope.on(_view.btn_resetToDefaults, PartEvent::CLICK, [this] { resetToDefaults(); });
    _sliders.listen(_scope);

    showMidiInputs();
    showKeyboardSize();
    _sliders.showStoredValues();
}

void SettingsPianoMediator::showMidiInputs()
{
    const QStringList names = _midiDevices.getMidiInDevices();
    // With a single input, or only the placeholder below, there is nothing to choose.
    _view.list_midi.setEnabled(names.size() > 1);
    _view.list_midi.setLabels(names.isEmpty() ? QStringList{"No device found"} : names);
    // `indexOf()` gives -1 when the selected device is not among the names, as with an empty list.
    // The index refers to the labels just set.
    _view.list_midi.setSelectedIndex(static_cast<int>(names.indexOf(_midiDevices.getSelectedMidiDevice())));
}

void SettingsPianoMediator::showKeyboardSize()
{
    QStringList labels;
    std::ranges::transform(KEYBOARD_SIZES, std::back_inserter(labels), &KeyboardSize::label);
    _view.list_keyboardSize.setLabels(labels);
    _view.list_keyboardSize.setSelectedIndex(sizeIndexOf(KeyRange::storedIn(_settings)));
}

void SettingsPianoMediator::chooseKeyboardSize()
{
    // Custom stores nothing yet: the old range stays in force until two keys have been played in
    // the prompt, and closing it early keeps that range.
    if (const auto& range = KEYBOARD_SIZES.at(_view.list_keyboardSize.selectedIndex()).range)
        range->storeAndAnnounce(_settings, _bus);
    else
        _view.add(std::make_unique<ConfigureKeyboardSizePrompt>());
}

void SettingsPianoMediator::resetToDefaults()
{
    _sliders.resetToDefaults();
    // The defaults are read out rather than just reset, because the event has to carry the
    // pitches.
    const KeyRange defaultRange{MidiInDeviceSetting::LOWEST_KEY_INDEX.defaultValue.toInt(),
                                MidiInDeviceSetting::HIGHEST_KEY_INDEX.defaultValue.toInt()};
    defaultRange.storeAndAnnounce(_settings, _bus);
    // Reads the settings back, so it must come after the range has been stored. The MIDI input is
    // not part of the reset.
    showKeyboardSize();
}

void ConfigureKeyboardSizePromptMediator::onRegister()
{
    _scope.on(_view.btn_close, PartEvent::CLICK, [this] { _view.removeFromParent(); });
    _scope.on(_bus, DeviceEvent::KEY_PRESSED, [this](const DeviceEvent& event) {
        // Key events without a keyboard note are ignored.
        if (event.keyboardNote)
            takeKey(event.keyboardNote->midiPitch);
    });
}

void ConfigureKeyboardSizePromptMediator::takeKey(int midiPitch)
{
    if (_leftMostKey == 0) {
        _leftMostKey = midiPitch;
        _view.img_left.setVisible(false);
        _view.img_right.setVisible(true);
        _view.lbl_instructions.setText("Play the rightmost key");
        return;
    }
    // The keys may come in either order: 96 then 36 gives 36 to 96. `std::minmax` returns
    // references, which is fine here because both arguments are variables that outlive their use.
    const auto [lowest, highest] = std::minmax(_leftMostKey, midiPitch);
    KeyRange{lowest, highest}.storeAndAnnounce(_settings, _bus);
    _view.removeFromParent();
}

} // namespace velmora
