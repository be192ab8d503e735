/*
 * Measures the sound engine in two ways. measureLoad drives a Mixer directly, without an audio
 * server, and compares the time of each rendered block with the time that the block lasts.
 * measureLatency starts the full engine on a JACK server of its own and times keystrokes from the
 * MIDI message to the first audible sample. The first is about computing time and the second about
 * delay, so neither figure can stand in for the other.
 */
#include "bench/Figure.h"
#include "platform/device/ApplicationDirectory.h"
#include "sound/SoundEngine.h"
#include "sound/mixer/Mixer.h"
#include "tests/sound/JackClients.h"
#include "tests/sound/JackServer.h"
#include "tests/sound/Signals.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;
using namespace velmora;
using namespace velmora::sound;

constexpr std::size_t BLOCK_FRAMES = 128;
constexpr double BLOCK_MILLIS = 1000.0 * BLOCK_FRAMES / SAMPLE_RATE;

std::string shipped(const char* path)
{
    return applicationDirectory().filePath(path).toStdString();
}

void waitUntil(auto condition)
{
    // The limit turns an engine that stays silent into an exception instead of an endless wait.
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error("The engine did not answer");
        std::this_thread::sleep_for(50us);
    }
}

void measureLoad()
{
    const QTemporaryDir folder;
    const std::string track = folder.filePath("track.ogg").toStdString();
    writeSound(track, {.samplerate = SAMPLE_RATE, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS}, 12,
               [](double time) { return 0.05 * sine(200 + 100 * time, time); });

    Mixer mixer;
    bench::report("Loading the piano", bench::millisOf([&] { mixer.piano.load(shipped("assets/audio/DODuzur")); }),
                  "ms");
    for (std::size_t slot = 0; slot < TrackPlayer::SLOT_COUNT; ++slot)
        mixer.tracks.setSource(slot, track);
    mixer.tracks.start(TrackPlayer::Slots().set());
    mixer.metronome.setMap({std::make_shared<Sound>(readSound(shipped("assets/audio/wav/hihat_short_4.wav")))});
    mixer.metronome.loop(240, 0);
    // Notes 30 to 61, which are the 32 that the report names.
    for (std::uint8_t note = 30; note < 62; ++note)
        mixer.piano.play({note, 100});

    std::array<Frame, BLOCK_FRAMES> block;
    // One entry for each whole block in five seconds of sound.
    std::vector<double> shares(framesIn(5) / BLOCK_FRAMES);
    double decoding = 0;
    for (double& share : shares) {
        // The file work runs on this thread just before each block but is timed apart, so that it
        // does not count towards the share of rendering.
        decoding += bench::millisOf([&] { mixer.serveFiles(); });
        // Rendering for 0.4 ms in a block of 2.67 ms would give 15 %.
        share = 100 * bench::millisOf([&] { mixer.render(block); }) / BLOCK_MILLIS;
    }
    const std::string load = "32 notes, ten tracks and the metronome, share of a block, ";
    bench::reportAtMost(load + "median", bench::percentile(shares, 0.5), 25, "%");
    bench::reportAtMost(load + "99 %", bench::percentile(shares, 0.99), 25, "%");
    // The 5000 is the length of the rendered sound in milliseconds, so 100 ms of decoding come to
    // 2 %.
    bench::report("Decoding the ten tracks on the worker, share of a core", 100 * decoding / 5000, "%");
}

void measureLatency()
{
    // Declared before the keyboard and the engine, so the server is up before them and is
    // destroyed after them.
    const JackServer server(SAMPLE_RATE, BLOCK_FRAMES);
    TimedKeyboard keyboard;
    const auto engine = startSoundEngine([] {});
    const auto call = [&](const char* operation, const std::vector<NativeValue>& arguments) {
        engine->call(operation, arguments);
    };
    call("getMidiInDeviceCount", {});
    call("setCurrentMidiInputDevice", {0.0});
    call("setReverbWetLevel", {0.0});
    call("setRenderingMethod", {0.0, shipped("assets/audio/DODuzur")});
    // The piano must have loaded before the first stroke, or the loading would count as delay.
    // When there is no new status, an empty one takes its place and the wait goes on.
    waitUntil([&] { return engine->takeStatus().value_or(NativeStatus()).level == "The piano is ready"; });

    constexpr float THRESHOLD = 1e-4F;
    FrameProbe output;
    std::vector<double> delays(60);
    // Taken as a baseline, so that cycles which ran late during the start are left out of the last
    // report.
    const int lateCycles = keyboard.lateCycles();
    for (std::size_t stroke = 0; stroke < delays.size(); ++stroke) {
        std::this_thread::sleep_for(50ms);
        // Listening starts before the message is sent, so that the onset found belongs to this
        // stroke.
        output.listen(THRESHOLD);
        // Strikes at every phase of the server's cycle.
        const auto phase = static_cast<std::int64_t>(stroke) * keyboard.cycle() / std::ssize(delays);
        // With 60 strokes and a cycle of 128 frames, stroke 30 would be sent at phase 64, half-way
        // through the cycle.
        const std::int64_t sent = keyboard.send(0x90, 72, 100, phase);
        waitUntil([&] { return output.onset().has_value(); });
        // Both times are frame counts: 240 frames at a rate of 48,000 would be 5 ms.
        delays[stroke] = 1000.0 * static_cast<double>(*output.onset() - sent) / SAMPLE_RATE;
        keyboard.send(0x80, 72, 64, phase);
        // Waits until the note has died away to well under the threshold, or its tail could pass
        // for the onset of the next stroke.
        waitUntil([&] { return output.level() < THRESHOLD / 4; });
    }
    const double fastest = bench::percentile(delays, 0);
    const double slowest = bench::percentile(delays, 1);
    const std::string name = "MIDI message to first sample, in the server's frames, ";
    bench::reportAtMost(name + "median", bench::percentile(delays, 0.5), 9, "ms");
    bench::report(name + "fastest", fastest, "ms");
    bench::report(name + "95 %", bench::percentile(delays, 0.95), "ms");
    bench::report(name + "slowest", slowest, "ms");
    bench::reportAtMost(name + "slowest less fastest", slowest - fastest, 1, "ms");
    // Each stroke sends a press and a release, hence twice the number of delays.
    bench::report("Messages that the keyboard passed on late, of " + std::to_string(2 * delays.size()), keyboard.late(),
                  "");
    bench::report("Cycles that the server ran late meanwhile", keyboard.lateCycles() - lateCycles, "");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    measureLoad();
    measureLatency();
}
