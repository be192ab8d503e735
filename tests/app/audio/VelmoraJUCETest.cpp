/*
 * Drives the wrapper around the native engine through a fake: text messages from the engine have
 * to come out as typed events, loosely typed answers as numbers and flags, and calls on the
 * wrapper as engine operations. Messages are queued, and the listeners run when the clock is next
 * advanced, even by zero.
 */
#include "app/audio/AudioFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using VelmoraJUCETest = AudioFixture;

TEST_F(VelmoraJUCETest, TurnsEachMidiMessageIntoOneEventAfterTheCallThatCausedIt)
{
    using E = VelmoraJUCEEvent;
    using Heard = std::tuple<std::string_view, std::uint32_t, std::uint32_t>;
    // A message is "pitch,velocity", or a sign for the pedal. A velocity that is zero, missing or
    // infinite makes a key release. 64.9 is cut to 64, the third field is ignored, and pitch -1
    // wraps to the largest unsigned value.
    const std::pair<const char*, Heard> cases[] = {
        {"+", {E::PEDAL_DOWN.text, 0, 0}},         {"-", {E::PEDAL_UP.text, 0, 0}},
        {"60,100", {E::KEY_DOWN.text, 60, 100}},   {"60,0", {E::KEY_UP.text, 60, 0}},
        {"61", {E::KEY_UP.text, 61, 0}},           {"nonsense", {E::KEY_UP.text, 0, 0}},
        {"62,64.9,7", {E::KEY_DOWN.text, 62, 64}}, {"-1,Infinity", {E::KEY_UP.text, 0xFFFF'FFFF, 0}},
    };
    std::vector<Heard> heard, expected;
    Scope scope;
    for (const auto type : {E::KEY_DOWN, E::KEY_UP, E::PEDAL_DOWN, E::PEDAL_UP})
        scope.on(midi, type, [&](const E& event) { heard.emplace_back(event.type, event.noteNumber, event.velocity); });
    for (const auto& [message, event] : cases) {
        engine.sendMidi(message);
        expected.push_back(event);
    }
    engine.sendStatus("unknownEvent");
    engine.sendStatus("debugEvent", "No audio device was found");
    // Nothing may be delivered from inside the call that brought the message.
    EXPECT_TRUE(heard.empty());
    clock.advance(0ms);
    EXPECT_EQ(heard, expected);
    EXPECT_THAT(storage.log(), testing::HasSubstr("No audio device was found"));
}

TEST_F(VelmoraJUCETest, ConvertsOddAnswers)
{
    // One answer is read three ways: unsigned, signed and as a flag. A value that is not whole or
    // does not fit gives 0, so 3e9 is a valid count but too large for the signed latency. As a
    // flag, 1 counts as true and 2 does not.
    const std::tuple<NativeValue, std::uint32_t, std::int32_t, bool> cases[] = {
        {1.0, 1, 1, true},  {2.0, 2, 2, false}, {-1.0, 0, -1, false},           {2.5, 0, 0, false},
        {"3", 0, 0, false}, {NaN, 0, 0, false}, {3e9, 3'000'000'000, 0, false}, {{}, 0, 0, false}};
    for (const auto& [answer, count, latency, hasPanel] : cases) {
        engine.answers = {
            {"getMidiOutDeviceCount", answer}, {"getDefaultAudioLatency", answer}, {"hasCustomControlPanel", answer}};
        SCOPED_TRACE(nativeText(answer));
        EXPECT_EQ(midi.getMidiOutDeviceCount(), count);
        EXPECT_EQ(midi.getDefaultAudioLatency(), latency);
        EXPECT_EQ(midi.hasCustomControlPanel(), hasPanel);
    }
}

TEST_F(VelmoraJUCETest, HandsOutTrackSlotsAndSendsOnlyTheKnownRenderingMethod)
{
    midi.createWavTrack();
    IVelmoraJUCEAudioTrack& track = midi.createWavTrack();
    // Eleven tracks are created in all, and the eleventh gets slot 0 again, as the list sent by
    // `stopWavTracks` shows. `track` is slot 1, and its reference has to stay valid meanwhile.
    for (int more = 0; more < 9; ++more)
        midi.createWavTrack();
    track.setSource("/bass.ogg");
    // Positions are given in milliseconds and sent in seconds, here as 1.5.
    track.seek(1500);
    track.setVolume();
    track.play();
    midi.startWavTracks(TrackIndexes{});
    midi.stopWavTracks();
    // This sends nothing, so it has no entry in the list below.
    midi.setRenderingMethod(RenderingMethod{1}, "/samples");
    EXPECT_THAT(engine.calls,
                ElementsAre("setSourceFileForWavTrack 1 /bass.ogg", "setWavPosition 1 1.5", "setWavVolume 1 1",
                            "startWavTracks [1]", "startWavTracks []", "stopWavTracks [0,1,2,3,4,5,6,7,8,9,0]"));
}

} // namespace
} // namespace velmora
