#pragma once

#include "app/audio/native/IVelmoraJUCE.h"
#include "app/data/records/performance/KeyboardNote.h"
#include "platform/core/Scope.h"
#include "platform/framework/EventBus.h"

#include <map>

namespace velmora {

class AudioDeviceManager;
class LocalSettingService;
class MidiDeviceManager;

/// Starts sound and MIDI with the stored settings, puts the learner's keys on the bus, and watches for keyboards that
/// come and go. While the sustain pedal is down, releases are held back.
class MIDIConnectionManager {
public:
    using NotesByNumber = std::map<std::uint32_t, std::shared_ptr<KeyboardNote>>;

    MIDIConnectionManager(EventBus& bus, MidiDeviceManager& midiDeviceManager, AudioDeviceManager& audioDeviceManager,
                          LocalSettingService& settingService, IVelmoraJUCE& midi);

    /// Only the first call does anything.
    void init();
    /// Silences and forgets the keys that are down, without an event.
    void releaseAllAttackedKeys();
    void prepareForApplicationQuit();

    const NotesByNumber& keysBeingAttacked() const { return _keysBeingAttacked; }

private:
    void sendStoredSound();
    void onKeyDown(std::uint32_t noteNumber);
    void onKeyUp(std::uint32_t noteNumber);
    void onPedalUp();
    void announceRelease(const std::shared_ptr<KeyboardNote>& note);
    void pollMidiDevices();

    EventBus& _bus;
    MidiDeviceManager& _midiDeviceManager;
    AudioDeviceManager& _audioDeviceManager;
    LocalSettingService& _settingService;
    IVelmoraJUCE& _midi;
    bool _initialized = false;
    /// As the last poll found them.
    std::optional<QStringList> _midiDevices;
    bool _pedalDown = false;
    NotesByNumber _keysBeingAttacked;
    std::vector<std::shared_ptr<KeyboardNote>> _notesToReleaseWithPedalUp;
    Scope _scope;
};

} // namespace velmora
