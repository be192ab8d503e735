/*
 * Plays a demo film through the real decoder while its JACK sound server disappears or stops
 * answering. Both tests start playback, then poll the position and a count of PICTURE events until
 * playback has demonstrably gone on.
 */
#include "platform/media/SystemVideoDecoder.h"

#include "platform/core/Scope.h"
#include "sound/JackServer.h"
#include "support/Eventually.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(SystemVideoDecoder, PlaysOnFromWhereItWasWhenItsSoundServerGoes)
{
    // Optional, so that the server can be destroyed in the middle of playback.
    std::optional<JackServer> server(std::in_place);
    SystemVideoDecoder decoder;
    Scope scope;
    int pictures = 0;
    QString failure;
    scope.on(decoder, VideoDecoderEvent::PICTURE, [&] { ++pictures; });
    scope.on(decoder, VideoDecoderEvent::FAILED, [&](const VideoDecoderEvent& event) { failure = event.reason; });
    decoder.open(VELMORA_DEMO_DIR "/amazing-grace/both.flv");
    decoder.play();
    ASSERT_TRUE(eventually([&] { return decoder.position() > 1; }));

    const double left = decoder.position();
    // Keeps the lowest position seen, so a restart from the beginning fails the test even if
    // playback catches up later.
    double earliest = left;
    server.reset();
    ASSERT_TRUE(eventually([&] {
        earliest = std::min(earliest, decoder.position());
        // A failure ends the wait early, and the check below then shows its reason.
        return decoder.position() > left + 2 || !failure.isEmpty();
    }));
    EXPECT_EQ(failure.toStdString(), "");
    EXPECT_GE(earliest, left);
    pictures = 0;
    EXPECT_TRUE(eventually([&] { return pictures > 10; }));
}

TEST(SystemVideoDecoder, PlaysWithoutSoundWhileTheSoundServerDoesNotAnswer)
{
    const JackServer server;
    server.pause();
    // The check is static and outlasts this decoder, so the test ends by setting one that reports
    // working sound.
    SystemVideoDecoder::setSoundCheck([] { return false; });
    SystemVideoDecoder decoder;
    Scope scope;
    int pictures = 0;
    scope.on(decoder, VideoDecoderEvent::PICTURE, [&] { ++pictures; });
    decoder.open(VELMORA_DEMO_DIR "/amazing-grace/both.flv");
    decoder.play();
    EXPECT_TRUE(eventually([&] { return pictures > 10 && decoder.position() > 1; }));
    server.resume();
    SystemVideoDecoder::setSoundCheck([] { return true; });
}

} // namespace
} // namespace velmora
