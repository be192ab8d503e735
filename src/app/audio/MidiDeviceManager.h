#pragma once

#include "app/audio/EngineList.h"
#include "platform/framework/EventBus.h"

namespace velmora {

/// Chooses the MIDI input by name and knows the size of the learner's keyboard.
class MidiDeviceManager {
public:
    MidiDeviceManager(EventBus& bus, IVelmoraJUCE& midi, LocalSettingService& settingService);

    void loadSettings();

    void setMidiDeviceByName(const QString& name, bool save = true) { _inputs.selectByName(name, save); }
    /// In MIDI note numbers; 0 to 0 is no keyboard. A change is announced on the bus.
    void setSize(std::uint32_t lowest, std::uint32_t highest, bool save = true);

    QString getSelectedMidiDevice() const { return _inputs.selected(); }
    std::uint32_t getLowestKeyIndex() const { return _lowestNoteNumber; }
    std::uint32_t getHighestKeyIndex() const { return _highestNoteNumber; }
    QStringList getMidiInDevices() const { return _inputs.names(); }

private:
    EventBus& _bus;
    LocalSettingService& _settingService;
    EngineList _inputs;
    std::uint32_t _lowestNoteNumber = 0;
    std::uint32_t _highestNoteNumber = 0;
};

} // namespace velmora
