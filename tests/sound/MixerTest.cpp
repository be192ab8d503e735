/*
 * Renders the mixer without a sound device and measures the samples that come out: pitch, peaks,
 * and the frames on which clicks and keys sound. MixerTest drives a single mixer block by block
 * and serves its files between the blocks, so tracks and recordings move on with the rendered
 * sound. KeyTimingTest drives two mixers in step and finds a key's onset where their outputs part.
 * A mixer keeps its state through a test, so steps build on each other: notes must die away before
 * the next measurement, and levels stay as they were last set.
 */
#include "sound/mixer/Mixer.h"

#include "platform/core/Number.h"
#include "platform/device/ApplicationDirectory.h"
#include "sound/Signals.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <fstream>
#include <numeric>

namespace velmora::sound {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The frame on which a click sounds, and its number in the map.
using Click = std::pair<std::size_t, int>;

std::filesystem::path shipped(const char* path)
{
    return applicationDirectory().filePath(path).toStdString();
}

/// Each entry is a single sample of a tenth of its number.
ClickPlayer::Map impulses(std::initializer_list<int> numbers)
{
    ClickPlayer::Map map;
    for (const int number : numbers)
        map.push_back(std::make_shared<Sound>(1, Frame{0.1F * static_cast<float>(number)}));
    return map;
}

// Reads the map's numbers back from the rendered sound. An impulse of number 3 is a sample of 0.3,
// which times ten and rounded gives 3 again. The threshold of 0.05 is half of the smallest
// impulse, so rounding noise is not taken for a click.
std::vector<Click> clicksIn(const Sound& sound)
{
    std::vector<Click> clicks;
    for (std::size_t frame = 0; frame < sound.size(); ++frame)
        if (sound[frame].left > 0.05F)
            clicks.emplace_back(frame, toInt(roundHalfUp(sound[frame].left * 10)));
    return clicks;
}

class MixerTest : public testing::Test {
protected:
    // Files are served after each block, not before it, so a track that has just been started
    // depends on what was decoded ahead of the first block. Code that calls `mixer.render` or
    // `addTo` directly leaves this service out.
    Sound render(double seconds)
    {
        Sound sound(framesIn(seconds));
        forEachPiece(sound, 128, [this](std::span<Frame> block) {
            mixer.render(block);
            mixer.serveFiles();
        });
        return sound;
    }

    /// Strikes a note and hears it, then lets it die away.
    Sound strike(std::uint8_t note, double held = 0.3, double after = 0.3)
    {
        mixer.piano.play({note, 100});
        Sound sound = render(held);
        // A message without a velocity lets the key go.
        mixer.piano.play({note});
        std::ranges::copy(render(after), std::back_inserter(sound));
        // Not part of the returned sound, which holds only `held` and `after`. It uses up the rest
        // of the note, so that the next strike is measured from silence.
        render(3);
        return sound;
    }

    void loadPiano() { mixer.piano.load(shipped("assets/audio/DODuzur")); }
    std::filesystem::path scratch(const char* name) const { return _folder.filePath(name).toStdString(); }

    Mixer mixer;

private:
    // A new fixture is made for each test, and the folder is deleted with it, so no test finds the
    // files of another.
    QTemporaryDir _folder;
};

TEST_F(MixerTest, ThePianoIsInTuneFollowsVelocityAndPedalAndLeavesHeadroom)
{
    loadPiano();
    mixer.piano.play({69, 100});
    const Sound a4 = render(1);
    // Scans in steps of a quarter hertz for the strongest frequency around A4. Starting at the
    // lowest candidate means that a flat piano is found as well as a sharp one.
    double loudest = 430;
    for (double hertz = 430; hertz < 450; hertz += 0.25)
        if (amplitudeAt(hertz, a4) > amplitudeAt(loudest, a4))
            loudest = hertz;
    EXPECT_NEAR(loudest, 440, 1);
    EXPECT_GT(amplitudeAt(loudest, a4), 0.01);

    // The pedal goes down before the key is let go, so from here on it is the pedal alone that
    // keeps the note sounding. Lifting it must end the note.
    mixer.piano.play({KeyMessage::PEDAL, 127});
    mixer.piano.play({69});
    render(1.5);
    const double sustained = peakOf(render(0.1));
    mixer.piano.play({KeyMessage::PEDAL});
    render(3);
    EXPECT_GT(sustained, 1e-3);
    EXPECT_LT(peakOf(render(0.1)), 1e-5);

    // The same note as `a4` at velocity 30 instead of 100, compared by the peak of the stroke.
    mixer.piano.play({69, 30});
    EXPECT_LT(peakOf(render(0.3)), peakOf(a4) / 3);

    for (const std::uint8_t note : {36, 43, 48, 52, 55, 60, 64, 67, 72, 76})
        mixer.piano.play({note, 127});
    // The piano adds itself to an empty sound here, past `mixer.render`, so the peak is the
    // piano's own. Ten keys at full velocity, on top of the A still held, must be loud yet stay
    // below full scale.
    Sound unlimited(framesIn(1));
    mixer.piano.addTo(unlimited);
    EXPECT_THAT(peakOf(unlimited), testing::AllOf(testing::Gt(0.5), testing::Lt(1)));
}

/// How the input and the device tell when keys arrive: by moments alone, or also by the frames of a sound server,
/// whose count wraps round while the keys play and whose moments the input and the device reckon milliseconds apart,
/// as they do for a while after the server has been late.
enum class KeyClock { MOMENTS, SERVER_FRAMES };

/// Two pianos rendered block by block in step, of which one hears a key more than the other, so that the frame on
/// which that key sounds is the first on which they part.
class KeyTimingTest : public testing::TestWithParam<KeyClock> {
protected:
    static constexpr std::size_t BLOCK = 128;
    static constexpr std::uint8_t FIRST_KEY = 60;
    static constexpr std::uint8_t SECOND_KEY = 67;

    KeyTimingTest()
    {
        // The reverb of the second key would still differ after it has died away.
        for (Mixer* mixer : {&_both, &_first}) {
            mixer->piano.load(shipped("assets/audio/DODuzur"));
            mixer->piano.wetLevel.set(0);
        }
    }

    /// The arrival at a frame of the rendered sound, as a device would give it, or as the input would.
    static Arrival arrivalOf(std::int64_t frame, Moment::duration skew = {})
    {
        // A frame seldom falls on a whole tick of the clock, so its moment is rounded to the
        // nearest one.
        Arrival arrival{ORIGIN + skew + std::chrono::round<Moment::duration>(FrameDuration(frame))};
        // The sum is unsigned and wraps: frame `SAMPLE_RATE` gives the highest count and the frame
        // after it gives 0. That is one second in, while the first pair of keys dies away, so the
        // later pairs are timed with a count that has wrapped.
        if (GetParam() == KeyClock::SERVER_FRAMES)
            arrival.serverFrame = ServerFrame{WRAPS_SOON + static_cast<std::uint32_t>(frame), SAMPLE_RATE};
        return arrival;
    }

    /// Keys from the input, each with the frame it arrived on.
    void press(std::int64_t firstFrame, std::int64_t secondFrame)
    {
        using namespace std::chrono_literals;
        // Only the keys get the skew; the blocks in `onsets` do not. At 44,100 frames a second 3
        // ms are about 132 frames, more than a block, so a piano that went by the moments although
        // it had server frames would miss the expected onsets clearly.
        const auto skew = GetParam() == KeyClock::SERVER_FRAMES ? 3ms : 0ms;
        _first.piano.playFromInput({FIRST_KEY, 100, arrivalOf(firstFrame, skew)});
        _both.piano.playFromInput({FIRST_KEY, 100, arrivalOf(firstFrame, skew)});
        // Only `_both` hears the second key. Everything else must go to both mixers alike, or they
        // would part for another reason.
        _both.piano.playFromInput({SECOND_KEY, 100, arrivalOf(secondFrame, skew)});
    }

    /// Where the first key starts to sound and where the second does, from the first frame rendered next.
    std::pair<std::ptrdiff_t, std::ptrdiff_t> onsets(double seconds)
    {
        // Rounded down to whole blocks: 0.1 s is 4,410 frames, of which 34 blocks or 4,352 frames
        // are rendered. A key due after that is reported at the end of the sound, as if it started
        // there.
        Sound both(framesIn(seconds) / BLOCK * BLOCK), first(both.size());
        for (std::size_t start = 0; start < both.size(); start += BLOCK, _rendered += BLOCK) {
            // Both mixers get the arrival of the block's first frame. `_rendered` counts on from
            // call to call, so keys and blocks share one time line for the whole test.
            _both.render(std::span(both).subspan(start, BLOCK), arrivalOf(_rendered));
            _first.render(std::span(first).subspan(start, BLOCK), arrivalOf(_rendered));
        }
        const auto firstKey = std::ranges::find_if(first, [](Frame frame) { return std::abs(frame.left) > 1e-9; });
        const auto secondKey =
            std::ranges::mismatch(both, first, [](Frame a, Frame b) { return std::abs(a.left - b.left) < 1e-9; }).in1;
        return {firstKey - first.begin(), secondKey - both.begin()};
    }

    /// Lets both keys go and die away.
    void silence()
    {
        for (Mixer* mixer : {&_both, &_first})
            for (const std::uint8_t key : {FIRST_KEY, SECOND_KEY})
                mixer->piano.play({key});
        // Called for its rendering alone: it keeps both mixers and `_rendered` in step, which
        // rendering one of them by itself would not.
        onsets(1.5);
    }

    std::int64_t rendered() const { return _rendered; }

private:
    static inline const Moment ORIGIN = std::chrono::steady_clock::now();
    static constexpr std::uint32_t WRAPS_SOON = std::numeric_limits<std::uint32_t>::max() - SAMPLE_RATE;

    Mixer _both, _first;
    std::int64_t _rendered = 0;
};

TEST_P(KeyTimingTest, KeysOfTheInputSoundAsManyFramesApartAsTheyArrivedWhateverTheirPhaseInTheBlock)
{
    // How many frames into a stroke its first audible sample lies. It is measured in the first
    // round, at phase 0, and every later onset is checked against it.
    std::optional<std::ptrdiff_t> onsetAtPhase0;
    // The pairs put the second key in the same block as the first, exactly on a block boundary (63
    // + 65 = 128), and one or more blocks later.
    for (const auto& [phase, gap] : {std::pair{0, 1}, {1, 63}, {5, 64}, {63, 65}, {64, 128}, {100, 129}, {127, 300}}) {
        const std::int64_t start = rendered();
        // The keys are set a block ahead of the next frame rendered, so that neither is late. With
        // phase 5 and gap 64 they arrive 133 and 197 frames from `start`, and must sound that far
        // in, plus the silent lead of a stroke.
        press(start + BLOCK + phase, start + BLOCK + phase + gap);
        const auto [first, second] = onsets(0.1);
        // The first sample of a stroke may be silent, but it is the same number of frames into every stroke.
        if (!onsetAtPhase0)
            onsetAtPhase0 = first - static_cast<std::ptrdiff_t>(BLOCK);
        EXPECT_EQ(first - phase, BLOCK + *onsetAtPhase0) << phase << " " << gap;
        EXPECT_EQ(second - first, gap) << phase << " " << gap;
        silence();
    }

    // A key that would be late sounds at once, and one that is a block ahead waits for it.
    std::int64_t start = rendered();
    // The first key is a whole second in the past, and the second 259 frames ahead, in the third
    // block rendered.
    press(start - std::int64_t{SAMPLE_RATE}, start + 2 * BLOCK + 3);
    const auto [late, ahead] = onsets(0.1);
    EXPECT_EQ(late, *onsetAtPhase0);
    EXPECT_EQ(ahead, 2 * BLOCK + 3 + *onsetAtPhase0);
    silence();

    // A moment from a clock gone wrong holds back no key.
    start = rendered();
    // A minute ahead is too far to be believed, so the key sounds at once. The key after it must
    // still be timed by its own arrival, 135 frames ahead.
    press(start + 60 * std::int64_t{SAMPLE_RATE}, start + BLOCK + 7);
    const auto [wrong, next] = onsets(0.1);
    EXPECT_EQ(wrong, *onsetAtPhase0);
    EXPECT_EQ(next, BLOCK + 7 + *onsetAtPhase0);
}

// Runs the timing test once for each clock, and the clock's name ends the name of the test.
INSTANTIATE_TEST_SUITE_P(Clocks, KeyTimingTest, testing::Values(KeyClock::MOMENTS, KeyClock::SERVER_FRAMES),
                         [](const auto& info) {
                             return info.param == KeyClock::MOMENTS ? "ByMoments" : "ByServerFrames";
                         });

TEST_F(MixerTest, EveryPianoSettingIsHeardEvenWhenMadeBeforeLoading)
{
    // Set before the piano is loaded, so loading must not put the volume back to its default.
    mixer.piano.volume.set(0);
    loadPiano();
    EXPECT_LT(peakOf(strike(60)), 1e-6);
    mixer.piano.volume.set(2);

    const auto tail = [](const Sound& sound) { return std::span(sound).last(framesIn(0.1)); };
    // Tells how many times greater a measure is with the level at 1 than at 0; a level without
    // effect gives about 1. The level is put back afterwards, so that each setting is measured
    // with the others as usual.
    const auto change = [&](Level& level, auto measure) {
        const float usual = level.value();
        level.set(0);
        const double lowest = measure(strike(60, 0.2, 1));
        level.set(1);
        const double highest = measure(strike(60, 0.2, 1));
        level.set(usual);
        return highest / lowest;
    };
    // The strike lasts 1.2 s with the key let go after 0.2 s, so its last tenth of a second holds
    // what rings on, which is where the reverb shows.
    const auto tailPeak = [&](const Sound& sound) { return peakOf(tail(sound)); };
    // The difference between neighbouring samples grows with frequency, so its peak weighs the
    // high partials most.
    const auto treble = [](Sound sound) {
        std::adjacent_difference(sound.begin(), sound.end(), sound.begin());
        return peakOf(sound);
    };
    // What both channels share cancels out, and only the stereo difference is left.
    const auto sides = [](Sound sound) {
        for (Frame& frame : sound)
            frame = {frame.left - frame.right};
        return peakOf(sound);
    };
    EXPECT_GT(change(mixer.piano.brightness, treble), 3);
    EXPECT_GT(change(mixer.piano.dryLevel, peakOf), 3);
    EXPECT_GT(change(mixer.piano.wetLevel, tailPeak), 3);
    EXPECT_GT(change(mixer.piano.roomSize, tailPeak), 3);
    // Leaves only the reverb for the last two measures, as the direct sound has a stereo
    // difference of its own that would hide the effect of `width`.
    mixer.piano.dryLevel.set(0);
    EXPECT_GT(change(mixer.piano.width, sides), 3);
    // Damping takes treble away from the tail, so here the ratio must fall below 1.
    EXPECT_LT(change(mixer.piano.damping, [&](const Sound& sound) { return amplitudeAt(2105, tail(sound)); }), 0.8);
}

TEST_F(MixerTest, TheMetronomeJoinsItsCycleAtThePositionReached)
{
    mixer.metronome.setMap(impulses({4, 1, 2, 1, 3, 1, 2, 1}));
    // At 120 beats a minute a beat is 500 ms, so 1,250 ms is two and a half beats in. Entry 3, a
    // 1, is due at 1,500 ms, which is 0.25 s from now, and entry 4, a 3, half a second later.
    mixer.metronome.loop(120, 1250);
    EXPECT_THAT(clicksIn(render(1)), ElementsAre(Click{framesIn(0.25), 1}, Click{framesIn(0.75), 3}));
    // Eight beats make a full cycle, so this position is a hair past its start. The first entry
    // must still sound on frame 0 and not be skipped as already past.
    mixer.metronome.loop(90, 8 * (60'000.0 / 90) + 1e-9);
    EXPECT_THAT(clicksIn(render(0.5)), ElementsAre(Click{0, 4}));
    // None of these tempos gives a usable beat, and each must also silence the loop that was
    // running.
    for (const double tempo : {0.0, -1.0, NaN}) {
        mixer.metronome.loop(tempo, 0);
        EXPECT_THAT(clicksIn(render(1)), IsEmpty());
    }
}

TEST_F(MixerTest, ClicksLandWithinASampleAfterTenMinutes)
{
    constexpr double TEMPO = 97;
    mixer.metronome.setMap(impulses({3, 1, 2}));
    mixer.metronome.loop(TEMPO, 0);
    Sound second(SAMPLE_RATE);
    // Only the metronome is moved on, and what piles up in `second` is not looked at.
    for (int elapsed = 0; elapsed < 600; ++elapsed)
        mixer.metronome.addTo(second);
    const std::vector<Click> clicks = clicksIn(render(1));
    ASSERT_EQ(clicks.size(), 2);
    // Ten minutes at 97 are exactly 970 beats, and 970 leaves 1 when divided by 3, so entry 1 of
    // the map is due on frame 0. A beat is 27,278.35 frames; rounded to whole frames, it would be
    // some 340 frames off by now.
    EXPECT_EQ(clicks[0], Click(0, 1));
    EXPECT_NEAR(clicks[1].first, SAMPLE_RATE * 60 / TEMPO, 1);
}

TEST_F(MixerTest, TheCountInCompletesOnceABeatAfterItsLastWordUnlessStopped)
{
    mixer.countIn.setMap(impulses({1, 2, 3}));
    mixer.countIn.playOnce(120);
    EXPECT_THAT(clicksIn(render(1.499)), ElementsAre(Click{0, 1}, Click{22'050, 2}, Click{44'100, 3}));
    // Three words at 120 take three beats, 1.5 s, so a millisecond before that the count-in is not
    // yet complete.
    EXPECT_FALSE(mixer.countIn.takeCompletion());
    render(0.001);
    EXPECT_TRUE(mixer.countIn.takeCompletion());
    EXPECT_THAT(clicksIn(render(2)), IsEmpty());
    // The completion is handed out once; taking it has cleared it.
    EXPECT_FALSE(mixer.countIn.takeCompletion());

    mixer.countIn.playOnce(120);
    render(2);
    // The count-in ran to its end within those two seconds, but stopping it also withdraws a
    // completion that nobody has taken.
    mixer.countIn.stop();
    EXPECT_FALSE(mixer.countIn.takeCompletion());
}

TEST(ShippedSounds, StartAtOnceAndTheTicksRiseInAccent)
{
    const auto read = [](const std::string& name) { return readSound(shipped("assets/audio/wav") / (name + ".wav")); };
    for (const char* word : {"one", "two", "three", "four", "set", "go"}) {
        const Sound sound = read(word);
        // A word with a silent lead would be heard behind its beat, so sound must come within the
        // first 5 ms. The limit of half a second on the whole word is one beat at 120.
        EXPECT_GT(peakOf(std::span(sound).first(framesIn(0.005))), 0.005) << word;
        EXPECT_LT(sound.size(), framesIn(0.5)) << word;
    }
    for (int tick = 1; tick < 4; ++tick)
        EXPECT_LT(peakOf(read("hihat_short_" + std::to_string(tick))),
                  peakOf(read("hihat_short_" + std::to_string(tick + 1))));
}

TEST_F(MixerTest, ListedTracksStartTogetherAtTheirOffsetWhateverTheirFormat)
{
    // The pitch rises with time, so a track that starts at the wrong place or runs at the wrong
    // speed does not match the expected wave.
    const auto rising = [](double time) { return 0.3 * sine(100 + 50 * time, time); };
    const SF_INFO formats[] = {{.samplerate = 44'100, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                               {.samplerate = 48'000, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                               {.samplerate = 22'050, .channels = 2, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                               {.samplerate = 44'100, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16}};
    writeSound(scratch("first.ogg"), formats[0], 3, rising);
    for (const SF_INFO& format : formats) {
        // The name says MP3 while the contents take each format in turn, so a reader that went by
        // the extension would fail.
        writeSound(scratch("misnamed.mp3"), format, 3, rising);
        for (const std::size_t slot : {0, 1, 2}) {
            mixer.tracks.setSource(slot, scratch(slot == 1 ? "misnamed.mp3" : "first.ogg"));
            mixer.tracks.seek(slot, 1.5);
            mixer.tracks.volume(slot).set(0.6);
        }
        // Bit n starts slot n. Slot 2 is loaded and set like the others but not listed, so it must
        // stay silent: the expected sound is twice one track, not three times.
        mixer.tracks.start(0b011);
        Sound error = render(1.4);
        for (std::size_t frame = 0; frame < error.size(); ++frame) {
            const auto expected = static_cast<float>(2 * 0.6 * rising(1.5 + 1.0 * frame / SAMPLE_RATE));
            error[frame] = error[frame] - Frame{expected, expected};
        }
        // The resampler needs a few samples to settle.
        EXPECT_LT(peakOf(std::span(error).subspan(32)), 0.02) << format.samplerate;
        // The start at 1.5 s plus the 1.4 s rendered.
        EXPECT_NEAR(mixer.tracks.position(1), 2.9, 1e-6);
        // The files last 3 s, so this passes their end, and after it there must be exact silence.
        render(0.11);
        EXPECT_EQ(peakOf(render(0.1)), 0);
    }
}

TEST_F(MixerTest, ATrackStaysInStepAfterItsDecoderFellBehindAndResumesWhereItStopped)
{
    // Each sample is a tenth of its time in seconds, so a rendered value tells the position: 0.1
    // is 1 s. The first sample is NaN, which must come out as 0; float samples keep both as they
    // are.
    writeSound(scratch("ramp"), {.samplerate = SAMPLE_RATE, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT},
               4, [](double time) { return time == 0 ? NaN : time / 10; });
    mixer.tracks.setSource(0, scratch("ramp"));
    mixer.tracks.start(1);
    Sound starved(framesIn(0.5));
    // Half a second in one call with no file served, so the decoder cannot keep up.
    mixer.render(starved);
    EXPECT_EQ(starved.front().left, 0);
    // The missed half second still counts: the sound ends at 1 s, not at 0.5 s.
    EXPECT_NEAR(render(0.5).back().left, 0.1, 1e-5);
    mixer.tracks.stop(1);
    EXPECT_EQ(peakOf(render(0.5)), 0);
    mixer.tracks.start(1);
    // The half second rendered while stopped does not count, so the track goes on from 1 s.
    EXPECT_NEAR(render(0.1).front().left, 0.1, 1e-6);

    mixer.tracks.seek(0, Infinity);
    EXPECT_EQ(peakOf(render(0.1)), 0);
    // Back to an audible place, so that the silence below can only come from the source that
    // failed to load.
    mixer.tracks.seek(0, 1);
    // Begins like an Ogg file but holds no stream. After the failure the slot must not go on
    // playing the ramp it had before.
    std::ofstream(scratch("text.ogg")) << "OggS but no more";
    EXPECT_THROW(mixer.tracks.setSource(0, scratch("text.ogg")), std::runtime_error);
    mixer.tracks.start(1);
    EXPECT_EQ(peakOf(render(0.1)), 0);
}

TEST_F(MixerTest, ASavedTakeHoldsItsOwnNotesWhileTheNextIsRecorded)
{
    loadPiano();
    // Returns with the recording still running. The key is let go only after the last block, so
    // the take holds exactly the sound returned.
    const auto playTake = [this](std::uint8_t note) {
        mixer.recorder.start(1);
        mixer.piano.play({note, 100});
        const Sound heard = render(0.5);
        mixer.piano.play({note});
        return heard;
    };
    const Sound heard = playTake(69);
    mixer.recorder.stop();
    // Lets the first note die away outside both takes, or it would be heard in the second.
    render(3);
    playTake(60);
    // Saved while the second take is being recorded, so the last take must be kept apart from the
    // one in progress.
    mixer.recorder.saveLast(scratch("first.wav"));
    mixer.recorder.stop();
    mixer.recorder.saveLast(scratch("second.wav"));

    const Sound first = readSound(scratch("first.wav"));
    const Sound second = readSound(scratch("second.wav"));
    ASSERT_EQ(first.size(), heard.size());
    EXPECT_NEAR(first[5000].right, heard[5000].right, 1e-4);
    // The notes 69 and 60 are 440 Hz and 261.6 Hz, so each file must hold mainly its own note.
    EXPECT_GT(amplitudeAt(440, first), 10 * amplitudeAt(261.6, first));
    EXPECT_GT(amplitudeAt(261.6, second), 10 * amplitudeAt(440, second));

    playTake(72);
    mixer.recorder.stop();
    mixer.recorder.discardLast();
    const std::string saved = contentsOf(scratch("first.wav"));
    // With the last take discarded there is nothing to save, and the failure must come before the
    // existing file is touched.
    EXPECT_THROW(mixer.recorder.saveLast(scratch("first.wav")), std::runtime_error);
    EXPECT_EQ(contentsOf(scratch("first.wav")), saved);
}

TEST(KeyQueue, LeavesNoKeyDownWhenFlooded)
{
    KeyQueue queue;
    // Nothing is popped in between, so the messages pile up. Each round presses every key twice
    // and then lets it go, so a key whose last release was lost would stay down.
    for (std::size_t round = 0; round < KeyQueue::CAPACITY / 64; ++round)
        for (const std::uint8_t velocity : {100, 100, 0})
            for (std::uint8_t key = 0; key <= KeyMessage::PEDAL; ++key)
                queue.push({key, velocity});
    // Replays what the queue kept in order, so the last message of a key decides whether it ends
    // up down.
    KeySet down;
    while (const auto message = queue.pop())
        down[message->key] = message->isDown();
    EXPECT_TRUE(down.none());
}

} // namespace
} // namespace velmora::sound
