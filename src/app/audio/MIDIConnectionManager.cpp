/*
 * Brings up the engine with the stored settings, then turns its key and pedal signals into bus
 * events and polls for changes in the MIDI inputs. A pressed key gets a shared note that is kept
 * until the key comes up, so that its press and release events carry the same object. Keys lifted
 * while the pedal is down wait in a list until the pedal comes up. The handlers and the poll
 * belong to the scope, which is cleared before the engine is disposed of.
 */
#include "app/audio/MIDIConnectionManager.h"

#include "app/audio/AudioDeviceManager.h"
#include "app/audio/MidiDeviceManager.h"
#include "app/data/events/DeviceEvents.h"
#include "app/data/settings/LocalSettingService.h"
#include "platform/device/ApplicationDirectory.h"
#include "platform/io/Log.h"

namespace velmora {
namespace {

constexpr Millis POLL_INTERVAL = 1s;

std::shared_ptr<KeyboardNote> notePressedNow(std::uint32_t noteNumber)
{
    return std::make_shared<KeyboardNote>(
        KeyboardNote{.midiPitch = toInt(noteNumber), .isUserPlayed = true, .pressedTime = Clock::current().now()});
}

} // namespace

MIDIConnectionManager::MIDIConnectionManager(EventBus& bus, MidiDeviceManager& midiDeviceManager,
                                             AudioDeviceManager& audioDeviceManager,
                                             LocalSettingService& settingService, IVelmoraJUCE& midi)
    : _bus(bus), _midiDeviceManager(midiDeviceManager), _audioDeviceManager(audioDeviceManager),
      _settingService(settingService), _midi(midi)
{}

void MIDIConnectionManager::init()
{
    // Running this twice would attach the handlers twice, and each key would be announced two
    // times.
    if (_initialized)
        return;
    _midiDeviceManager.loadSettings();
    _audioDeviceManager.loadSettings();
    sendStoredSound();

    _scope.on(_midi, VelmoraJUCEEvent::KEY_UP, [this](const VelmoraJUCEEvent& key) { onKeyUp(key.noteNumber); });
    _scope.on(_midi, VelmoraJUCEEvent::KEY_DOWN, [this](const VelmoraJUCEEvent& key) { onKeyDown(key.noteNumber); });
    _scope.on(_midi, VelmoraJUCEEvent::PEDAL_UP, [this] { onPedalUp(); });
    _scope.on(_midi, VelmoraJUCEEvent::PEDAL_DOWN, [this] { _pedalDown = true; });
    _scope.every(POLL_INTERVAL, [this] { pollMidiDevices(); });
    _initialized = true;
}

void MIDIConnectionManager::releaseAllAttackedKeys()
{
    // The map is emptied before the loop walks its old contents, so a key signal that arrives
    // during the loop cannot disturb the iteration. Notes already waiting for the pedal are not
    // touched.
    for (const auto& [noteNumber, note] : std::exchange(_keysBeingAttacked, {}))
        _midi.noteReleased(noteNumber);
}

void MIDIConnectionManager::prepareForApplicationQuit()
{
    // The poll goes first, as it would otherwise keep asking a disposed engine for its devices.
    _scope.clear();
    _midi.dispose();
}

void MIDIConnectionManager::sendStoredSound()
{
    const auto stored = [this](const VelmoraSetting& key) { return _settingService.getValue(key).toDouble(); };
    _midi.setBrightness(stored(DODuzurReverbSetting::BRIGHTNESS));
    _midi.setReverbWetLevel(stored(DODuzurReverbSetting::WETNESS));
    _midi.setReverbDryLevel(stored(DODuzurReverbSetting::DRYNESS));
    _midi.setReverbRoomSize(stored(DODuzurReverbSetting::ROOM_SIZE));
    _midi.setReverbDamping(stored(DODuzurReverbSetting::DAMPING));
    _midi.setReverbWidth(stored(DODuzurReverbSetting::WIDTH));
    _midi.setRenderingMethod(RenderingMethod::VELMORA, applicationDirectory().filePath("assets/audio/DODuzur"));
    _midi.setPianoVolume(stored(VolumeSetting::PIANO_VOLUME));
    _midi.setCountInVolume(stored(VolumeSetting::COUNT_IN_VOLUME));
    _midi.setMetronomeVolume(stored(VolumeSetting::METRONOME_VOLUME));
}

void MIDIConnectionManager::onKeyDown(std::uint32_t noteNumber)
{
    const auto note = _keysBeingAttacked[noteNumber] = notePressedNow(noteNumber);
    _bus.dispatch(DeviceEvent::KEY_PRESSED, {.keyboardNote = note});
}

void MIDIConnectionManager::onKeyUp(std::uint32_t noteNumber)
{
    // Extracting removes the note from the map and hands it over in one step. A key without a
    // recorded press, such as one forgotten by releaseAllAttackedKeys, gets a new note whose press
    // time is the present moment.
    const auto held = _keysBeingAttacked.extract(noteNumber);
    const auto note = held ? held.mapped() : notePressedNow(noteNumber);
    note->isUserPlayed = true;
    if (_pedalDown)
        _notesToReleaseWithPedalUp.push_back(note);
    else
        announceRelease(note);
}

void MIDIConnectionManager::onPedalUp()
{
    _pedalDown = false;
    // The list is swapped for an empty one first, so handlers of the release event cannot change
    // what is being walked.
    for (const auto& note : std::exchange(_notesToReleaseWithPedalUp, {}))
        announceRelease(note);
}

void MIDIConnectionManager::announceRelease(const std::shared_ptr<KeyboardNote>& note)
{
    // The time is taken here and not at key-up, so a note held by the pedal ends when the pedal
    // rises.
    note->releasedTime = Clock::current().now();
    _bus.dispatch(DeviceEvent::KEY_RELEASED, {.keyboardNote = note});
}

void MIDIConnectionManager::pollMidiDevices()
{
    const QStringList devices = _midiDeviceManager.getMidiInDevices();
    // The new list is stored before the comparison, so each change is reported once. The first
    // poll has nothing to compare with and only fills the field.
    const std::optional<QStringList> earlier = std::exchange(_midiDevices, devices);
    if (!earlier || devices == *earlier)
        return;
    trace("Midi Devices Changed");
    _bus.dispatch(MidiDeviceEvent::MIDI_DEVICES_CHANGED);
    // Reloading selects the stored input again, which may be the one that has just appeared. With
    // A selected, going from A and B to A alone sends the event but keeps the selection, while
    // going to B alone reloads.
    if (devices.size() > earlier->size() || !devices.contains(_midiDeviceManager.getSelectedMidiDevice()))
        _midiDeviceManager.loadSettings();
}

} // namespace velmora
