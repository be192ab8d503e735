#pragma once

#include "app/data/records/performance/DeviceList.h"
#include "app/data/records/performance/KeyboardNote.h"
#include "platform/core/Event.h"

namespace velmora {

/// A key went down or came up, whoever or whatever played it.
struct DeviceEvent : Event {
    static constexpr EventType<DeviceEvent> KEY_PRESSED{"keyPressed"};
    static constexpr EventType<DeviceEvent> KEY_RELEASED{"keyReleased"};

    /// May be null. A press and its release may share one record.
    std::shared_ptr<KeyboardNote> keyboardNote;
};

struct MidiDeviceEvent : Event {
    static constexpr EventType<MidiDeviceEvent> MIDI_DEVICES_CHANGED{"midiDevicesChanged"};
    static constexpr EventType<MidiDeviceEvent> MIDI_DEVICE_SIZE_CHANGED{"midiDeviceSizeChanged"};
    static constexpr EventType<MidiDeviceEvent> LOAD_DEVICES{"loadDevices"};
    static constexpr EventType<MidiDeviceEvent> MIDI_DEVICES_SELECTED{"midiDevicesSelected"};

    std::optional<DeviceList> deviceList;
    /// The ends of the learner's keyboard; -1 when not given.
    int lowestMidiPitch = -1;
    int highestMidiPitch = -1;
};

struct OrientationEvent : Event {
    static constexpr EventType<OrientationEvent> ASPECT_RATIO_CHANGED{"OrientationEvent-ASPECT_RATIO_CHANGED"};
};

} // namespace velmora
