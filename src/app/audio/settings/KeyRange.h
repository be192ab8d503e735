/*
 * Holds the lowest and highest key of a keyboard as one value that can be read from the settings,
 * compared, and written back together with an event announcing the change.
 */
#pragma once

#include "app/data/events/DeviceEvents.h"
#include "app/data/settings/LocalSettingService.h"
#include "platform/framework/EventBus.h"

namespace velmora {

/// The MIDI pitches of the outermost keys of the learner's keyboard; 0 and 0 for no keyboard.
struct KeyRange {
    int lowest = 0;
    int highest = 0;

    static KeyRange storedIn(const LocalSettingService& settings)
    {
        return {settings.getValue(MidiInDeviceSetting::LOWEST_KEY_INDEX).toInt(),
                settings.getValue(MidiInDeviceSetting::HIGHEST_KEY_INDEX).toInt()};
    }

    // Both settings are written before the event goes out, so a listener that reads them back
    // finds the new pair. The range is stored as it stands: the caller must put the lower pitch
    // first.
    void storeAndAnnounce(LocalSettingService& settings, EventBus& bus) const
    {
        settings.setValue(MidiInDeviceSetting::LOWEST_KEY_INDEX, lowest);
        settings.setValue(MidiInDeviceSetting::HIGHEST_KEY_INDEX, highest);
        bus.dispatch(MidiDeviceEvent::MIDI_DEVICE_SIZE_CHANGED,
                     {.lowestMidiPitch = lowest, .highestMidiPitch = highest});
    }

    // Lets `sizeIndexOf()` look a stored range up among the preset sizes.
    bool operator==(const KeyRange&) const = default;
};

} // namespace velmora
