/*
 * Tests the video pane together with what depends on it: the notation that starts at cues, the
 * records of time watched, the controls and the scrub bar. The fixture gives the first segment a
 * video and notes the offset of every start of the notation, which takeOffsets hands over and
 * clears. The second segment has no video, so going there and back shows what the pane lets go of
 * and what it loads again.
 */
#include "app/player_screens/ScreenTest.h"
#include "platform/io/Conversions.h"

namespace velmora {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct VideoPane : ScreenTest {
    // The video is added before any test body runs, so it is the last asset of the first segment
    // and loads when the screen opens.
    VideoPane()
    {
        installAsset(first, AssetFileType::FLV_VIDEO, "video");
        scope.on(bus, EngravoPlayEvent::PLAY,
                 [this](const EngravoPlayEvent& event) { _offsets.push_back(event.startOffset); });
    }

    LessonVideoPlayer& pane() const { return screen->box_video; }
    void seek(double time) { bus.dispatch(LessonPlayerVideoEvent::SEEK, {.position = time}); }
    /// How far into their blocks the notation was started since the last call.
    std::vector<double> takeOffsets() { return std::exchange(_offsets, {}); }

private:
    std::vector<double> _offsets;
};

// Accepts millis up to millis + 18, so a start may come a little late but never early: for 750,
// anything from 750 to 768.
auto withinAFrameOf(double millis)
{
    return DoubleNear(millis + 9, 9);
}

TEST_F(VideoPane, WaitsOnItsFirstFrameThenSetsTheNotationOffAtEachCueAndResume)
{
    // The second block begins where the first ends, at 2. The last two share the cue 12.5, but one
    // ends at 13 and the other runs to 20.
    addSyncBlock(first, {{.measure = 1, .position = 0}, {.measure = 2, .position = 2}});
    addSyncBlock(first, {{.measure = 2, .position = 2}, {.measure = 3, .position = 4}});
    addSyncBlock(first, {{.measure = 1, .position = 12.5}, {.measure = 2, .position = 13}});
    addSyncBlock(first, {{.measure = 1, .position = 12.5}, {.measure = 4, .position = 20}});
    openAndSettle(FOLLOW_ALONG);
    EXPECT_TRUE(pane().mediaPlayerHost.hasPicture());
    EXPECT_EQ(model.currentSegmentSeconds(), 0);
    // Silent while it waits on the first frame; the volume comes with play.
    EXPECT_EQ(decoder->volume, 0);
    EXPECT_THAT(takeOffsets(), IsEmpty());

    pane().btn_play.click();
    EXPECT_EQ(decoder->volume, 0.9);
    clock.advance(3s);
    EXPECT_THAT(takeOffsets(), ElementsAre(withinAFrameOf(0), withinAFrameOf(0)));
    EXPECT_FALSE(systems().cursor().isEmpty()) << "in a block that follows another at once";
    // The video is now at 3 + 10.25 = 13.25 seconds and has passed the shared cue once.
    clock.advance(10250ms);
    EXPECT_EQ(takeOffsets().size(), 2U) << "from two blocks on one cue";

    toolbar().btn_play.click();
    clock.advance(1s);
    EXPECT_FALSE(engravo.playPlugin().isPlaying());
    toolbar().btn_play.click();
    clock.advance(100ms);
    // Only the longer block still covers 13.25, so there is one start, 13.25 - 12.5 = 0.75 seconds
    // into it.
    EXPECT_THAT(takeOffsets(), ElementsAre(withinAFrameOf(750)));

    seek(17);
    clock.advance(100ms);
    // 17 - 12.5 = 4.5 seconds into the same block.
    EXPECT_THAT(takeOffsets(), ElementsAre(withinAFrameOf(4500)));
    toolbar().inp_noteStyle.choose(2);
    clock.advance(200ms);
    EXPECT_FALSE(systems().cursor().isEmpty()) << "after a redraw";
    // Beyond the last sync point, at 20, there is nothing to follow, so the notation must stop.
    seek(30);
    clock.advance(100ms);
    EXPECT_FALSE(engravo.playPlugin().isPlaying());
}

TEST_F(VideoPane, PostsARecordForEachStretchHoweverItEnds)
{
    openAndSettle(PLAY);
    // Taken with the clock standing still before the first play, so it is also the time at which
    // the first stretch begins, as its uuid must show.
    const QString start = toQString(base36Text(toInt64(clock.now()))).toUpper();
    // Plays for the given time and then clicks the part; with null the stretch has to end by
    // itself.
    const auto watchUntil = [&](Millis duration, Part* end) {
        toolbar().btn_play.click();
        clock.advance(duration);
        if (end)
            end->click();
    };
    watchUntil(5s, &pane().btn_pause);
    // Two seconds are left of the video, so the 3 s wait yields a record of 2000. The last stretch
    // starts after that end and still counts its full 4 s.
    seek(FakeVideoDecoder::DURATION - 2);
    watchUntil(3s, nullptr);
    EXPECT_EQ(model.playMode(), PlayModeType::PAUSED);
    watchUntil(4s, &toolbar().btn_close);

    using testing::Field;
    const auto lasting = [](double millis) { return Field(&PracticeRecord::duration, millis); };
    ASSERT_THAT(recordsOf("time"), ElementsAre(lasting(5000), lasting(2000), lasting(4000)));
    EXPECT_TRUE(recordsOf("time").front().uuid.startsWith("YA-" + start + '-'));
}

TEST_F(VideoPane, ShowsItsControlsAfterATapAndPausesForAScrub)
{
    openAndSettle(PLAY);
    // Fractions are cut: 65.7 shows 1:05. A time that is not a number leaves the label as it was,
    // and one below zero shows as 0:00.
    for (const auto& [time, text] : {std::pair(65.7, "1:05"), {725.5, "12:05"}, {NaN, "12:05"}, {-3, "0:00"}}) {
        seek(time);
        EXPECT_EQ(pane().lbl_currentTime.text(), text);
    }

    pane().btn_play.click();
    pane().setPlayingTouchedState();
    // The controls stay for 3 s after the tap and are gone a second later.
    clock.advance(2999ms);
    EXPECT_EQ(pane().btn_pause.value(), 1);
    clock.advance(1s);
    EXPECT_EQ(pane().box_scrubBarOverlay.value(), 0);

    Slider& bar = pane().inp_scrubbar;
    // Pressing and letting go without a move must leave the video running, though the press paused
    // it.
    bar.press();
    bar.release();
    EXPECT_TRUE(decoder->isRunning());
    bar.press();
    bar.moveTo(100);
    bar.release();
    clock.advance(1s);
    EXPECT_EQ(model.currentSegmentSeconds(), 100);
}

TEST_F(VideoPane, ReloadsOnlyForAnotherSegmentAndComesBackAfterOneWithoutVideo)
{
    openAndSettle(PLAY);
    // Another mode of the same segment keeps the video that is open, so the count stays at 1.
    goTo(FOLLOW_ALONG);
    EXPECT_EQ(decoder->opened.size(), 1);
    goToSecondSegment();
    EXPECT_FALSE(pane().mediaPlayerHost.hasPicture());
    EXPECT_EQ(pane().lbl_totalTime.text(), "0:00");
    EXPECT_EQ(pane().inp_scrubbar.maximum(), 0);

    goTo(PLAY);
    // Clicked before the clock has moved, so the video is asked to play before it has a picture.
    toolbar().btn_play.click();
    clock.advance(1s);
    EXPECT_TRUE(pane().mediaPlayerHost.hasPicture());
    EXPECT_TRUE(decoder->isRunning()) << "though it was started before its first frame";
}

TEST_F(VideoPane, ADamagedVideoIsLoggedAndEndsPlay)
{
    // Written over the video that the fixture installed; the decoder reads the contents later,
    // when it opens the file.
    writeFileAtomically(*first.assets.back()->file(), "damaged");
    openScreen(PLAY);
    EXPECT_FALSE(pane().lbl_unplayable.visible());
    // Play is pressed before the failure is known, so the failure has to release the button again.
    toolbar().btn_play.click();
    clock.advance(2s);
    EXPECT_THAT(storage.log(), HasSubstr("The video could not be played: not a video"));
    EXPECT_FALSE(toolbar().btn_play.selected());
    EXPECT_TRUE(pane().lbl_unplayable.visible());

    goToSecondSegment();
    EXPECT_FALSE(pane().lbl_unplayable.visible());
}

} // namespace
} // namespace velmora
