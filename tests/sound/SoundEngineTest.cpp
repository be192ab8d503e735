/*
 * Drives the sound engine through its native bridge and checks what it answers, logs and sounds,
 * with JACK servers and MIDI keyboards that the tests start, pause or take away. `Engine` starts
 * the engine and sorts its status events into keys, count-ins and log lines; the tests wait for
 * these with `eventually`, which keeps the event loop running meanwhile. A server is declared
 * ahead of the engine that uses it, and so outlives it. The last two tests do without the engine
 * and check `SoundServer` and `mergePorts` directly.
 */
#include "sound/SoundEngine.h"

#include "platform/core/Scope.h"
#include "platform/device/ApplicationDirectory.h"
#include "platform/device/NativeBridge.h"
#include "sound/JackClients.h"
#include "sound/JackServer.h"
#include "sound/VirtualKeyboard.h"
#include "sound/devices/MidiPorts.h"
#include "sound/devices/SoundServer.h"
#include "support/Eventually.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>

namespace velmora::sound {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

/// As the kernel counts them, so that a thread that is still ending counts too.
std::ptrdiff_t threadCount()
{
    return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
}

/// The engine behind the bridge, and all that it has reported.
class Engine {
public:
    Engine()
    {
        // The text of a key is fetched with a call of its own at each event, so `keys` gets one
        // entry per event. Any code but these two counts as a log line, whose text comes in
        // `level`.
        _scope.on(_context, StatusEvent::STATUS, [this](const StatusEvent& status) {
            if (status.code == "midiEvent")
                keys.push_back(text("getLastMidiMessage"));
            else if (status.code == "countInEvent")
                ++countIns;
            else
                log.push_back(status.level);
        });
    }

    ~Engine()
    {
        // What the engine said is what tells why a test on a real server failed.
        if (testing::Test::HasFailure())
            for (const std::string& line : log)
                std::cerr << "The engine logged: " << line << '\n';
    }

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    NativeValue call(const char* operation, const std::vector<NativeValue>& arguments = {})
    {
        return _context.call(operation, arguments);
    }

    std::string text(const char* operation, const std::vector<NativeValue>& arguments = {})
    {
        return nativeText(call(operation, arguments));
    }

    // Looks only at what has already arrived, without running the event loop; `logs` waits. The
    // log is never cleared, so a line from an earlier step satisfies both.
    bool hasLogged(const std::string& part) const { return testing::Value(log, Contains(HasSubstr(part))); }
    bool logs(const std::string& part)
    {
        return eventually([&] { return hasLogged(part); });
    }

    bool loadsPiano()
    {
        call("setRenderingMethod", {0.0, applicationDirectory().filePath("assets/audio/DODuzur").toStdString()});
        return logs("The piano is ready");
    }

    // The sound files do not exist, and the event is expected all the same. The count is compared
    // with its value from just after the start, so earlier count-ins do not satisfy the wait.
    bool countsIn()
    {
        call("setCountInMap", {Texts{"missing.wav", "missing.wav"}});
        call("startCountIn", {1200.0});
        return eventually([this, before = countIns] { return countIns > before; });
    }

    void selectFirstInput()
    {
        call("getMidiInDeviceCount");
        call("setCurrentMidiInputDevice", {0.0});
    }

    Texts keys;
    Texts log;
    int countIns = 0;

private:
    // Declared after the collected texts, so `_scope` and then the context are destroyed first,
    // and no late event reaches a vector that has gone.
    NativeContext _context{startSoundEngine};
    Scope _scope;
};

TEST(SoundEngine, AlwaysHasAnOutputAndAnswersBadInputWithALogLine)
{
    Engine engine;
    EXPECT_NE(engine.text("getAudioDeviceName", {0.0}), "");
    EXPECT_EQ(engine.text("getSampleRate", {0.0}), "44100");
    EXPECT_TRUE(engine.countsIn());
    EXPECT_TRUE(engine.logs("missing.wav"));

    // Each operation must log its own name followed by a colon. The colon keeps similar names
    // apart: a line from `setCurrentAudioDeviceType` does not satisfy the wait for
    // `setCurrentAudioDevice`.
    const std::pair<const char*, std::vector<NativeValue>> badCalls[] = {
        {"setSourceFileForWavTrack", {0.0, "/"}},
        {"setWavVolume", {10.0, 1.0}},
        {"getWavPosition", {-1.0}},
        {"setCurrentAudioDeviceType", {99.0}},
        {"setCurrentAudioDevice", {99.0}},
        {"setSampleRate", {99.0}},
        {"setCurrentAudioOutputChannels", {0.0, 999.0}},
        {"setCurrentMidiInputDevice", {99.0}},
        {"saveLastRecording", {}},
    };
    for (const auto& [operation, arguments] : badCalls) {
        engine.call(operation, arguments);
        EXPECT_TRUE(engine.logs(std::string(operation) + ": ")) << operation;
    }
    engine.call("setRenderingMethod", {0.0, "nowhere"});
    EXPECT_TRUE(engine.logs("No sound font in nowhere"));
    EXPECT_THROW(engine.call("unheardOf"), std::invalid_argument);
    EXPECT_TRUE(engine.countsIn());
}

TEST(SoundEngine, ReportsAndSoundsAKeyboardUntilItIsUnplugged)
{
    const JackServer server;
    Engine engine;
    ASSERT_TRUE(engine.loadsPiano());
    const FrameProbe output;
    EXPECT_EQ(engine.text("getMidiInDeviceCount"), "0");
    std::optional<VirtualKeyboard> keyboard(std::in_place);
    ASSERT_TRUE(eventually([&] { return engine.text("getMidiInDeviceCount") == "1"; }));
    EXPECT_EQ(engine.text("getMidiInDeviceName", {0.0}), keyboard->name());
    engine.selectFirstInput();
    ASSERT_TRUE(eventually(output.after(0.05)));

    // Notes played through the bridge are not reported back: 30 is missing from the keys expected
    // below.
    engine.call("notePressed", {30.0, 1.0});
    engine.call("noteReleased", {30.0});
    keyboard->press(60);
    // Status 0x95 is a note-on on the sixth channel, and is reported like one on the first.
    keyboard->send(0x95, 64, 90);
    keyboard->press(67, 80);
    // Controller 64 is the pedal, and 70 is enough to count as down. The 127 that follows changes
    // nothing, so there is one "+"; the modulation wheel and the pitch bend after it leave no
    // entry.
    keyboard->send(0xB0, 64, 70);
    keyboard->pedal(true);
    keyboard->send(0xB0, 1, 127);
    keyboard->send(0xE0, 0, 80);
    keyboard->release(60);
    // A note-on with velocity 0 is a release, hence "64,0".
    keyboard->press(64, 0);
    ASSERT_TRUE(eventually([&] { return engine.keys.size() >= 6; }));
    EXPECT_THAT(engine.keys, ElementsAre("60,100", "64,90", "67,80", "+", "60,0", "64,0"));
    EXPECT_TRUE(eventually([&] { return output.level() > 0.005; }));

    engine.keys.clear();
    // Key 67 and the pedal are still down. Unplugging must release both, which gives "67,0" and
    // "-".
    keyboard.reset();
    ASSERT_TRUE(eventually([&] { return engine.text("getMidiInDeviceCount") == "0" && engine.keys.size() >= 2; }));
    EXPECT_THAT(engine.keys, ElementsAre("67,0", "-"));
}

TEST(SoundEngine, LeavesNoKeyStuckAfterABurst)
{
    const JackServer server(48'000);
    VirtualKeyboard keyboard;
    Engine engine;
    ASSERT_TRUE(engine.loadsPiano());
    engine.selectFirstInput();
    const FrameProbe output;
    ASSERT_TRUE(eventually(output.after(0.05)));

    // Low strings, which would ring for half a minute if one stuck.
    Texts sent;
    for (int stroke = 0; stroke < 5000; ++stroke) {
        const int note = 28 + stroke % 20;
        keyboard.press(note);
        keyboard.release(note);
        sent.push_back(std::to_string(note) + ",100");
        sent.push_back(std::to_string(note) + ",0");
        // A JACK port drops what is more than some 2,700 messages in one cycle.
        if (sent.size() % 2000 == 0) {
            // Each stroke adds two entries, so this waits after every 1,000 strokes. The last wait
            // falls on stroke 4,999, at 10,000 entries, so all reports are in before the lists are
            // compared.
            ASSERT_TRUE(eventually([&] { return engine.keys.size() >= sent.size(); })) << engine.keys.size();
        }
    }
    EXPECT_EQ(engine.keys, sent);
    const double burstEnd = output.seconds();
    // The sound must first be heard, or the silence before it would pass for the end of the
    // ringing.
    EXPECT_TRUE(eventually([&] { return output.level() > 1e-3; }));
    EXPECT_TRUE(eventually([&] { return output.level() < 1e-5; }));
    EXPECT_LT(output.seconds() - burstEnd, 8);
}

TEST(SoundEngine, SoundsEveryKeyOfAJackInputOneCycleAfterTheFrameItArrivedOn)
{
    const JackServer server;
    TimedKeyboard keyboard;
    Engine engine;
    engine.selectFirstInput();
    engine.call("setReverbWetLevel", {0.0});
    ASSERT_TRUE(engine.loadsPiano());
    // Else the keys are placed by the clock, which the spread below would show less plainly.
    ASSERT_FALSE(engine.hasLogged("frame count cannot be read"));

    constexpr float THRESHOLD = 1e-4F;
    FrameProbe output;
    std::vector<std::int64_t> delays;
    for (const std::int64_t phase : {0, 1, 63, 64, 100, 127}) {
        output.listen(THRESHOLD);
        const std::int64_t sent = keyboard.send(0x90, 72, 100, phase);
        ASSERT_TRUE(eventually([&] { return output.onset().has_value(); })) << phase;
        delays.push_back(*output.onset() - sent);
        keyboard.send(0x80, 72, 64, phase);
        // Waits until this stroke is well under the threshold, 2.5e-5 against 1e-4, so that its
        // tail cannot pass for the next onset.
        ASSERT_TRUE(eventually([&] { return output.level() < THRESHOLD / 4; })) << phase;
    }
    // The server passes a message on one cycle after it was sent, and the piano starts it one cycle later still;
    // its first sample above the threshold is the same few frames into every stroke.
    const auto [fastest, slowest] = std::ranges::minmax(delays);
    // Were keys moved to the start of a cycle, the delay would shrink as the phase grows, and
    // phases 0 and 127 would lie 127 frames apart.
    EXPECT_LE(slowest - fastest, 1) << testing::PrintToString(delays);
    EXPECT_GE(fastest, 2 * keyboard.cycle());
    EXPECT_LT(slowest, 2 * keyboard.cycle() + 64);
    EXPECT_EQ(keyboard.late(), 0);
}

TEST(SoundEngine, StillCountsInAfterItsServerHasGoneAndFindsTheNextOne)
{
    std::optional<JackServer> server(std::in_place);
    Engine engine;
    EXPECT_EQ(engine.text("getAudioDeviceName", {0.0}), "system");
    engine.call("setCurrentAudioOutputChannels", {1.0, 0.0});
    std::optional<VirtualKeyboard> keyboard(std::in_place);
    engine.selectFirstInput();
    keyboard.reset();
    engine.call("setCountInMap", {Texts{"missing.wav"}});
    engine.call("startCountIn", {60.0});
    server->stop();
    EXPECT_TRUE(engine.logs("has stopped"));
    EXPECT_TRUE(eventually([&] { return engine.countIns == 1; }));
    EXPECT_TRUE(engine.countsIn());
    EXPECT_EQ(engine.text("getMidiInDeviceCount"), "0");

    server.emplace();
    keyboard.emplace();
    // This comes before the questions, as a count-in is what makes the engine turn to a server
    // again.
    EXPECT_TRUE(engine.countsIn());
    EXPECT_EQ(engine.text("getAudioDeviceName", {0.0}), "system");
    EXPECT_EQ(engine.text("getMidiInDeviceCount"), "1");
}

TEST(SoundEngine, StartsWithoutSoundWhenItsServerDoesNotAnswer)
{
    const JackServer server;
    server.pause();
    Engine engine;
    EXPECT_FALSE(soundServersAnswer());
    EXPECT_TRUE(engine.logs("The JACK server has not answered"));
    EXPECT_TRUE(engine.logs("No audio device was found; going on without sound"));
    EXPECT_EQ(engine.text("getAudioDeviceName", {0.0}), "No audio device");
    EXPECT_EQ(engine.text("getMidiInDeviceCount"), "0");
    EXPECT_EQ(engine.text("getMidiOutDeviceCount"), "0");
    EXPECT_TRUE(engine.countsIn());
    // The engine gives up once: the questions about devices and the count-in above must not each
    // log the silence again.
    EXPECT_EQ(std::ranges::count_if(engine.log,
                                    [](const std::string& line) { return line.find("answered") != std::string::npos; }),
              1);
}

TEST(SoundEngine, LetsGoOfAServerThatStopsAnsweringWhileItPlays)
{
    const std::ptrdiff_t threadsBefore = threadCount();
    JackServer server;
    std::optional<VirtualKeyboard> keyboard(std::in_place);
    {
        // The engine ends inside this block, while the server is still paused, so its shutdown
        // must not depend on an answer.
        Engine engine;
        EXPECT_EQ(engine.text("getAudioDeviceName", {0.0}), "system");
        engine.selectFirstInput();
        server.pause();
        // On a busy machine a look at the device may have found it late before the pause, and said that it had
        // stopped. Only a count-in after the look that finds it silent turns to the server, which does not answer.
        EXPECT_TRUE(
            eventually([&] { return engine.countsIn() && engine.hasLogged("The JACK server has not answered"); }));
        EXPECT_TRUE(engine.logs("has stopped; going on without sound"));
        EXPECT_EQ(engine.text("getAudioDeviceName", {0.0}), "No audio device");
        EXPECT_EQ(engine.text("getMidiInDeviceCount"), "0");
        engine.call("setCurrentMidiInputDevice", {0.0});
        EXPECT_TRUE(engine.logs("setCurrentMidiInputDevice: "));
    }
    // The calls left behind may now end, into an engine that has gone. The leak checker at exit fails when it meets
    // a thread that is ending, so the test waits for them.
    server.resume();
    keyboard.reset();
    EXPECT_TRUE(eventually([&] { return threadCount() <= threadsBefore; })) << threadCount() - threadsBefore;
}

TEST(SoundServer, LeavesBehindACallThatDoesNotReturnAndAsksNoMore)
{
    SoundServer server("Test");
    Texts log;
    const Log logged = [&](std::string line) { log.push_back(std::move(line)); };
    EXPECT_EQ(server.call(logged, [] { return 7; }), 7);
    // An exception from the work reaches the caller and does not count as silence: the log at the
    // end has one line.
    EXPECT_THROW(server.call(logged, []() -> int { throw std::runtime_error("refused"); }), std::runtime_error);

    std::promise<void> release;
    const auto start = std::chrono::steady_clock::now();
    // A shared future can be copied along with the work, and it keeps its state alive for a call
    // that outlasts the wait.
    EXPECT_EQ(server.call(logged,
                          [released = release.get_future().share()] {
                              released.wait();
                              return 1;
                          }),
              std::nullopt);
    EXPECT_GE(std::chrono::steady_clock::now() - start, SoundServer::PATIENCE);
    EXPECT_FALSE(server.answers());
    EXPECT_EQ(server.call(logged, [] { return 2; }), std::nullopt);
    std::promise<void> closed;
    // Closing must still run although the earlier call hangs. `closed` is a local, so the wait
    // below also keeps it alive until it is used.
    server.close([&closed] { closed.set_value(); });
    EXPECT_EQ(closed.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_THAT(log, ElementsAre("The Test server has not answered for 3 s; going on without it"));
    release.set_value();
}

TEST(MidiPorts, KeepTheirPlaceAndNameAndHideLoopThrough)
{
    auto merge = [ports = std::vector<MidiPort>()](const Texts& addresses) mutable {
        std::vector<MidiPort> found;
        for (const std::string& address : addresses)
            found.push_back({.api = RtMidi::LINUX_ALSA, .address = address});
        ports = mergePorts(ports, found);
        Texts names;
        std::ranges::transform(ports, std::back_inserter(names), &MidiPort::name);
        return names;
    };
    // The client's name is dropped where the port's own name begins with it, and the numbers at
    // the end go too: "Piano:Piano MIDI 1 24:0" becomes "Piano MIDI 1".
    EXPECT_THAT(merge({"Midi Through:Midi Through Port-0 14:0", "Piano:Piano MIDI 1 24:0"}),
                ElementsAre("Piano MIDI 1"));
    // The known port 24:0 keeps the first place and the plain name although it is found last. Port
    // 20:0 would have the same name and gets "(2)"; "Pads:Out" keeps its client, which the port's
    // name does not repeat.
    EXPECT_THAT(merge({"Pads:Out 16:0", "Piano:Piano MIDI 1 20:0", "Piano:Piano MIDI 1 24:0"}),
                ElementsAre("Piano MIDI 1", "Pads:Out", "Piano MIDI 1 (2)"));
    // Ports that are no longer found drop out, which frees the plain name for 28:0.
    EXPECT_THAT(merge({"Piano:Piano MIDI 1 28:0"}), ElementsAre("Piano MIDI 1"));
}

} // namespace
} // namespace velmora::sound
