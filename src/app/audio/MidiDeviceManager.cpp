/*
 * Restores and changes the MIDI input and the note range of the keyboard, and announces a new
 * range on the bus. The input is left to an EngineList, while the range is kept here and passes
 * through setSize both when loaded and when set by a caller.
 */
#include "app/audio/MidiDeviceManager.h"

#include "app/data/events/DeviceEvents.h"
#include "app/data/settings/LocalSettingService.h"

namespace velmora {
namespace {

constexpr EngineList::Operations INPUTS{&IVelmoraJUCE::getMidiInDeviceCount, &IVelmoraJUCE::getMidiInDeviceName,
                                        &IVelmoraJUCE::setCurrentMidiInputDevice};

} // namespace

MidiDeviceManager::MidiDeviceManager(EventBus& bus, IVelmoraJUCE& midi, LocalSettingService& settingService)
    : _bus(bus), _settingService(settingService),
      _inputs(midi, INPUTS, settingService, MidiInDeviceSetting::MIDI_IN_DEVICE)
{}

void MidiDeviceManager::loadSettings()
{
    _inputs.load();
    const auto storedKey = [this](const VelmoraSetting& key) {
        return toUint(_settingService.getValue(key).toDouble());
    };
    // Nothing is saved, as the values have just come from the settings, but a range that differs
    // is still announced.
    setSize(storedKey(MidiInDeviceSetting::LOWEST_KEY_INDEX), storedKey(MidiInDeviceSetting::HIGHEST_KEY_INDEX), false);
}

void MidiDeviceManager::setSize(std::uint32_t lowest, std::uint32_t highest, bool save)
{
    // An unchanged range is neither stored nor announced, so repeated loading after a device
    // change stays silent.
    if (lowest == _lowestNoteNumber && highest == _highestNoteNumber)
        return;
    _lowestNoteNumber = lowest;
    _highestNoteNumber = highest;
    if (save) {
        _settingService.setValue(MidiInDeviceSetting::LOWEST_KEY_INDEX, lowest);
        _settingService.setValue(MidiInDeviceSetting::HIGHEST_KEY_INDEX, highest);
    }
    // Dispatched last, so that a handler which asks for the key range already gets the new one.
    _bus.dispatch(MidiDeviceEvent::MIDI_DEVICE_SIZE_CHANGED,
                  {.lowestMidiPitch = toInt(lowest), .highestMidiPitch = toInt(highest)});
}

} // namespace velmora
