/*
 * Runs one long scenario in real time: a count-in, a keyboard that appears after start-up, a
 * recording, and the keyboard vanishing with a key still down. Bus events are collected as strings
 * in one list, and the test moves on once that list has reached a given length, so the steps have
 * to keep their order. At the end the whole list is compared, and the saved recording is searched
 * for the pitches that were played.
 */
#include "app/audio/AudioAssets.h"
#include "app/audio/AudioFixture.h"
#include "app/audio/CountInManager.h"
#include "app/data/events/DeviceEvents.h"
#include "app/data/events/PerformanceEvents.h"
#include "platform/framework/Injector.h"
#include "sound/JackClients.h"
#include "sound/JackServer.h"
#include "sound/Signals.h"
#include "sound/SoundEngine.h"
#include "sound/VirtualKeyboard.h"
#include "support/Eventually.h"

namespace velmora {
namespace {

/// The managers as the application wires them, on the real engine and a JACK server.
class RealEngineTest : public testing::Test {
protected:
    RealEngineTest()
    {
        // The engine is registered before anything is fetched from the injector, which hands out
        // this same bridge.
        bridge.install(VelmoraJUCE::EXTENSION_ID, sound::startSoundEngine);
        injector.mapValue<EventBus>(bus);
        injector.mapValue<NativeBridge>(bridge);
        injector.mapSingleton<VelmoraModel>();
        injector.mapSingleton<LocalSettingService>();
        injector.mapSingleton<IVelmoraJUCE, VelmoraJUCE>();
        injector.mapSingleton<AudioDeviceManager>();
        injector.mapSingleton<MidiDeviceManager>();
        injector.mapSingleton<MIDIConnectionManager>();
        injector.mapSingleton<CountInManager>();
        AudioAssets::installAssets();
        injector.get<AudioDeviceManager>().setSampleRate("44100");
        injector.get<MIDIConnectionManager>().init();
    }

    TemporaryStorage storage;
    JackServer server;
    EventBus bus;
    NativeBridge bridge;
    // Declared last and so destroyed first, while the bus and the bridge mapped into it still
    // exist.
    Injector injector;
};

TEST_F(RealEngineTest, AKeyboardPluggedInLaterIsReportedHeardAndRecorded)
{
    std::vector<std::string> events;
    Scope scope;
    for (const auto type : {DeviceEvent::KEY_PRESSED, DeviceEvent::KEY_RELEASED})
        scope.on(bus, type, [&](const DeviceEvent& event) {
            events.push_back(std::string(event.type) + " " + std::to_string(event.keyboardNote->midiPitch));
        });
    scope.on(bus, MidiDeviceEvent::MIDI_DEVICES_CHANGED, [&](const Event& event) { events.emplace_back(event.type); });
    scope.on(bus, CountInPerformanceEvent::COUNT_IN_COMPLETE,
             [&](const Event& event) { events.emplace_back(event.type); });
    // Waits for at least `count` events; a surplus one passes here and is caught by the exact list
    // at the end.
    const auto eventsReach = [&](std::size_t count) { return eventually([&] { return events.size() >= count; }); };
    IVelmoraJUCE& midi = injector.get<IVelmoraJUCE>();
    const FrameProbe output;

    // The count-in outlasts the first poll, which announces nothing.
    injector.get<CountInManager>().start({4, 4}, 80, true);
    EXPECT_TRUE(eventually([&] { return output.level() > 0.02; }));
    ASSERT_TRUE(eventsReach(1));
    ASSERT_TRUE(eventually([&] { return storage.log().find("The piano is ready") != std::string::npos; }));
    // Held in an optional so that `reset` can unplug it in the middle of the test.
    std::optional<VirtualKeyboard> keyboard(std::in_place);
    ASSERT_TRUE(eventsReach(2));
    ASSERT_TRUE(eventually(output.after(0.05)));

    midi.startRecording(1);
    for (const int note : {60, 64, 67})
        keyboard->press(note);
    // The pedal goes down before the two releases, so the level measured below is taken with the
    // pedal held and 67 still pressed.
    keyboard->pedal(true);
    keyboard->release(64);
    keyboard->release(60);
    // Five is the count-in, the device change and three presses. Seven adds the two releases, and
    // nine adds the second device change and the release of 67, which no call here asked for.
    ASSERT_TRUE(eventsReach(5));
    ASSERT_TRUE(eventually(output.after(0.5)));
    EXPECT_GT(output.level(), 0.002);
    midi.stopRecording();
    keyboard->pedal(false);
    ASSERT_TRUE(eventsReach(7));
    keyboard.reset();
    ASSERT_TRUE(eventsReach(9));
    EXPECT_THAT(events, testing::ElementsAre("countInBeatComplete", "midiDevicesChanged", "keyPressed 60",
                                             "keyPressed 64", "keyPressed 67", "keyReleased 64", "keyReleased 60",
                                             "midiDevicesChanged", "keyReleased 67"));

    midi.saveLastRecording(storage.path("take.wav"));
    const sound::Sound take = sound::readSound(storage.path("take.wav").toStdString());
    // These are the pitches of notes 60, 64 and 67. Note 62, at 293.7 Hz, was not played and gives
    // the level they must exceed fivefold.
    for (const double hertz : {261.6, 329.6, 392.0})
        EXPECT_GT(amplitudeAt(hertz, take), 5 * amplitudeAt(293.7, take)) << hertz;
}

} // namespace
} // namespace velmora
