/*
 * Checks how the MIDI and audio device managers choose, store and follow devices, and how key and
 * pedal messages become events. Two records are compared: the calls that reached the fake engine,
 * and the events heard on the bus, written as short texts. eventsWithin advances the manual clock
 * and empties the second record; takeCalls empties the first. The matchers compare whole lists, so
 * an extra call or event fails a test as surely as a lacking one.
 */
#include "app/audio/AudioFixture.h"
#include "app/data/events/DeviceEvents.h"
#include "support/ExpectedErrors.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Texts = FakeSoundEngine::Texts;

class DeviceManagersTest : public AudioFixture {
protected:
    DeviceManagersTest()
    {
        for (const auto type : {DeviceEvent::KEY_PRESSED, DeviceEvent::KEY_RELEASED})
            _scope.on(bus, type, [this](const DeviceEvent& event) {
                // Unlike `_events`, this list is not emptied, so its indices count from the
                // beginning of the test.
                notes.push_back(event.keyboardNote);
                _events.push_back(std::string(event.type) + " " + std::to_string(event.keyboardNote->midiPitch));
            });
        _scope.on(bus, MidiDeviceEvent::MIDI_DEVICES_CHANGED, [this] { _events.emplace_back("changed"); });
        _scope.on(bus, MidiDeviceEvent::MIDI_DEVICE_SIZE_CHANGED, [this](const MidiDeviceEvent& event) {
            _events.push_back(std::to_string(event.lowestMidiPitch) + " to " + std::to_string(event.highestMidiPitch));
        });
    }

    // Returns everything since the last call, including events raised before the clock moved.
    Texts eventsWithin(Millis time)
    {
        clock.advance(time);
        return std::exchange(_events, {});
    }

    // Advancing by nothing delivers what init left pending. Both records are then emptied, so that
    // a test sees only its own effects.
    void start()
    {
        connection.init();
        eventsWithin(0ms);
        engine.takeCalls();
    }

    std::vector<std::shared_ptr<KeyboardNote>> notes;

private:
    Texts _events;
    Scope _scope;
};

TEST_F(DeviceManagersTest, AFreshStartChoosesTheDefaultsOnce)
{
    engine.midiInputs = {"Piano", "Pads"};
    engine.deviceTypes = {"AirPlay", "Built in"};
    connection.init();
    // The second init must add no calls to the list below.
    connection.init();
    // Takes the expected text from the setting's own default, so the test holds when that default
    // changes.
    const auto volume = [](const VelmoraSetting& key) { return numberText(key.defaultValue.toDouble()); };
    EXPECT_THAT(engine.calls,
                ElementsAre("setCurrentMidiInputDevice 0", "setCurrentAudioDeviceType 1", "setCurrentAudioDevice 0",
                            "setCurrentAudioOutputChannels 0 1", "setBrightness 0.5", "setReverbWetLevel 0.33",
                            "setReverbDryLevel 0.4", "setReverbRoomSize 0.5", "setReverbDamping 0.5",
                            "setReverbWidth 1", EndsWith("/assets/audio/DODuzur"), "setPianoVolume 2",
                            "setCountInVolume " + volume(VolumeSetting::COUNT_IN_VOLUME),
                            "setMetronomeVolume " + volume(VolumeSetting::METRONOME_VOLUME)));
    EXPECT_THAT(eventsWithin(5s), ElementsAre("36 to 96"));
    EXPECT_EQ(audioDevices.getSelectedSampleRate(), "44100");
    EXPECT_EQ(audioDevices.getSelectedLatency(), 256);
    // A default that was merely chosen is not stored as the user's choice.
    EXPECT_TRUE(settings.getValue(AudioDeviceSetting::AUDIO_DEVICE).isNull());
}

TEST_F(DeviceManagersTest, StoredChoicesReturnAndFallBackWithoutBeingForgotten)
{
    engine.devices = {"Speakers", "Interface"};
    engine.channels = {"A", "B", "C", "D"};
    audioDevices.setAudioDeviceByName("Interface");
    audioDevices.setAudioChannelsByName("D", "C");
    audioDevices.setSampleRate("48000");
    audioDevices.setLatencyByNumber(64.5);
    // This rate is not on offer, so 48000 stays chosen and the reload sends its index, 1.
    audioDevices.setSampleRate("8000");
    engine.takeCalls();
    audioDevices.loadSettings();
    // Names come back as indices: "D" and "C" are 3 and 2. The engine gets a latency of 64, while
    // the manager keeps 64.5.
    EXPECT_THAT(engine.takeCalls(),
                ElementsAre("setCurrentAudioDeviceType 0", "setCurrentAudioDevice 1",
                            "setCurrentAudioOutputChannels 3 2", "setSampleRate 1", "setAudioLatency 64"));
    EXPECT_EQ(audioDevices.getSelectedLatency(), 64.5);

    engine.devices = {"Speakers"};
    engine.channels = {"Mono"};
    engine.sampleRates = {"44100"};
    // With this minimum the stored 64.5 would pass a plain range check, yet the default of 256 is
    // expected.
    engine.answers["getMinimumAudioLatency"] = -1.0;
    audioDevices.loadSettings();
    // Neither stored channel is on offer now, and no call for channels is expected.
    EXPECT_THAT(engine.takeCalls(), ElementsAre("setCurrentAudioDeviceType 0", "setCurrentAudioDevice 0",
                                                "setSampleRate 0", "setAudioLatency 256"));
    EXPECT_EQ(audioDevices.getSelectedAudioDevice(), "Speakers");
    EXPECT_EQ(settings.getValue(AudioDeviceSetting::AUDIO_DEVICE), "Interface");
}

TEST_F(DeviceManagersTest, CopesWithScarceDevicesAndLatenciesOutOfRange)
{
    engine.deviceTypes = {};
    audioDevices.loadSettings();
    EXPECT_THAT(engine.calls, IsEmpty());

    engine.deviceTypes = {"AirPlay"};
    engine.channels = {"Mono"};
    audioDevices.loadSettings();
    // AirPlay is taken when there is nothing else, and the one channel serves both sides.
    EXPECT_THAT(engine.takeCalls(), ElementsAre("setCurrentAudioDeviceType 0", "setCurrentAudioDevice 0",
                                                "setCurrentAudioOutputChannels 0 0"));
    // 16 and 8192 are the very limits that the fake engine reports, so the limits themselves count
    // as out of range.
    for (const double latency : {16.0, 8192.0, -5.0, NaN}) {
        audioDevices.setLatencyByNumber(latency);
        EXPECT_THAT(engine.takeCalls(), ElementsAre("setAudioLatency 256")) << latency;
    }
}

TEST_F(DeviceManagersTest, AnnouncesOnlyAChangedKeyboardSize)
{
    midiDevices.setSize(21, 108);
    midiDevices.setSize(21, 108);
    // The false keeps this size out of the settings: it is announced, but loading brings back 21
    // to 108.
    midiDevices.setSize(36, 84, false);
    midiDevices.loadSettings();
    EXPECT_THAT(eventsWithin(0ms), ElementsAre("21 to 108", "36 to 84", "21 to 108"));
}

TEST_F(DeviceManagersTest, FollowsKeyboardsThatComeAndGo)
{
    settings.setValue(MidiInDeviceSetting::MIDI_IN_DEVICE, "Piano");
    engine.midiInputs = {"Pads"};
    start();
    EXPECT_THAT(eventsWithin(1s), IsEmpty());

    struct Step {
        Texts inputs;
        const char* selected;
        Texts calls;
    };
    // The stored "Piano" is taken as soon as it appears, at index 1. When "Pads" goes, its index
    // becomes 0, but no call is needed. "Organ" steps in while "Piano" is away and stays selected
    // when no input is left, until "Piano" returns.
    const Step steps[] = {
        {{"Pads", "Piano"}, "Piano", {"setCurrentMidiInputDevice 1"}}, {{"Piano"}, "Piano", {}},
        {{"Organ"}, "Organ", {"setCurrentMidiInputDevice 0"}},         {{}, "Organ", {}},
        {{"Piano"}, "Piano", {"setCurrentMidiInputDevice 0"}},
    };
    for (const auto& [inputs, selected, calls] : steps) {
        engine.midiInputs = inputs;
        EXPECT_THAT(eventsWithin(3s), ElementsAre("changed"));
        EXPECT_EQ(midiDevices.getSelectedMidiDevice(), selected);
        EXPECT_EQ(engine.takeCalls(), calls);
    }

    // After this no more changes are announced, although the clock goes on, and calls through the
    // wrapper throw.
    connection.prepareForApplicationQuit();
    EXPECT_THAT(eventsWithin(3s), IsEmpty());
    EXPECT_THROW(midi.stopMetronome(), std::logic_error);
}

TEST_F(DeviceManagersTest, ThePedalHoldsReleasesBack)
{
    start();
    const double pressed = clock.now();
    for (const int note : {60, 64, 67})
        engine.press(note);
    engine.pedal(true);
    engine.release(64);
    engine.release(60);
    EXPECT_THAT(eventsWithin(500ms), ElementsAre("keyPressed 60", "keyPressed 64", "keyPressed 67"));

    connection.releaseAllAttackedKeys();
    // 60 and 64 are already up and only held by the pedal, so 67 is the one key still down.
    EXPECT_THAT(engine.calls, ElementsAre("noteReleased 67"));
    engine.pedal(false);
    engine.release(67);
    // Held releases come out in the order in which the keys went up, 64 before 60.
    ASSERT_THAT(eventsWithin(0ms), ElementsAre("keyReleased 64", "keyReleased 60", "keyReleased 67"));
    // Three presses fill the indices 0 to 2, so index 4 is the release of 60 and must carry the
    // very note that its press carried.
    EXPECT_EQ(notes[4], notes[0]);
    EXPECT_TRUE(notes[0]->isUserPlayed);
    EXPECT_EQ(notes[0]->pressedTime, pressed);
    // The note ends when the pedal goes up, not when the key did 500 ms earlier.
    EXPECT_EQ(notes[0]->releasedTime, pressed + 500);
    // The note of 67 was already released above, so its late release carries a note whose press
    // time is that of the release.
    EXPECT_EQ(notes[5]->pressedTime, pressed + 500);
}

TEST_F(DeviceManagersTest, NeitherAFailingListenerNorAFloodLosesAKey)
{
    start();
    const ExpectedErrors errors;
    const Connection failing = bus.listen(DeviceEvent::KEY_PRESSED, [] { throw std::runtime_error("broken"); });
    engine.press(60);
    for (int repeat = 0; repeat < 1000; ++repeat)
        engine.release(60);
    // One press and 1000 releases must all arrive within a single millisecond.
    EXPECT_EQ(eventsWithin(1ms).size(), 1001);
    EXPECT_THAT(errors.messages(), ElementsAre("broken"));
}

} // namespace
} // namespace velmora
