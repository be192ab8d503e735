/*
 * Plays the demo lesson in a real window: reading, watching, following, practising and performing,
 * with the controls used as a learner would. Most waits are on the state of the model, the score
 * or the video instead of on fixed times, so slow machines give the same result. Further tests
 * damage a video, close the player in the middle of its work and load other scores.
 */
#include "app/player_screens/results/LessonPlayerResultsView.h"
#include "app/window/PlayerWindowFixture.h"
#include "notation/musicxml/RealScores.h"
#include "notation/playback/MidiUtil.h"

namespace velmora {
namespace {

using namespace notation;

using PlayerWindow = PlayerWindowFixture;

TEST_F(PlayerWindow, ShowsEveryModeAndTakesEveryControl)
{
    openPlayer();
    window->click("Step 1");
    settle();
    window->waitFor("Page 1");
    window->look("player-read");

    window->click("Next step");
    settle();
    window->waitFor("Video");
    window->look("player-watch");

    window->click("Step 4");
    settle();
    window->look("player-practice");

    window->click("Show the steps");
    window->look("player-steps");
    window->click("Step 3: The Melody");
    window->click("Hide the steps");
    window->waitFor("3: The Melody");
    window->click("Previous step");
    window->waitFor("2: Watch and Listen");

    goTo(PRACTISE_SONG);
    settle();
    // Each click flips a setting, so the checks below depend on the state in which a new learner's
    // practice step begins. Both auto-play buttons together give BOTH_HANDS.
    for (const char* const control : {"Repeat the take", "Use the metronome", "Auto-play the left hand",
                                      "Auto-play the right hand", "Instant feedback", "Note names", "Slow tempo"})
        window->click(control);
    window->waitFor("70 BPM");
    window->click("Accompaniment");
    EXPECT_TRUE(model().loopingEnabled);
    EXPECT_FALSE(model().metronomeEnabled || model().instantFeedbackEnabled || model().accompanimentsEnabled);
    EXPECT_EQ(model().autoPlayHand(), HandType::BOTH_HANDS);
    settle();
    window->look("player-controls");

    window->click("Set the tempo");
    window->click("Normal");
    window->look("player-tempo");
    window->click("Beats per minute");
    // Selects the old number, so that typing replaces it. One "Increase" then takes 96 to 97.
    window->press(Qt::Key_A, Qt::ControlModifier);
    window->type("96");
    window->click("Increase");
    window->click("Set tempo");
    window->waitFor("97 BPM");

    // After settle() the box is down, so it is raised by hand for this look and lowered again
    // before the lesson is closed.
    screen().box_loading.setVisible(true);
    window->look("player-loading");
    screen().box_loading.setVisible(false);

    window->click("Close the lesson");
    waitForScreen("LibraryView");
}

TEST_F(PlayerWindow, TheNotationFollowsTheVideoThroughAPauseAndASeek)
{
    openPlayer();
    goTo(FOLLOW_SONG);
    settle();
    window->look("player-follow-paused");
    const auto waitForCursor = [&](bool shown) {
        // An empty cursor means hidden: with `shown` true this waits until it is no longer empty,
        // with false until it is.
        WindowDriver::waitUntil([&] { return systems().cursor().isEmpty() != shown; }, "the cursor");
    };

    window->click("Play the video");
    waitForCursor(true);
    // The controls withdraw by themselves while the video plays. The click on the video below
    // brings them back.
    WindowDriver::waitUntil([&] { return !window->find("Play the video"); }, "the controls");
    window->look("player-follow");
    window->click("Video");
    window->waitFor("Pause the video");
    window->look("player-follow-touched");
    window->click("Pause the step");
    waitForCursor(false);

    // The point is given as fractions of the control, so 0.6 across should seek to 60% of the
    // duration, give or take 2%.
    window->click("Position in the video", {0.6, 0.5});
    EXPECT_NEAR(screen().box_video.inp_scrubbar.value() / video().duration(), 0.6, 0.02);
    window->click("Play the step");
    waitForCursor(true);
    // The remaining part plays to its end, which pauses the model. The step's record follows
    // separately and has its own wait.
    WindowDriver::waitUntil([&] { return model().playMode() == PlayModeType::PAUSED; }, "the end of the video");
    WindowDriver::waitUntil([&] { return model().currentUserSegment()->isComplete(); }, "the record");
}

TEST_F(PlayerWindow, ATakeIsMarkedAndEndsInItsResults)
{
    openPlayer();
    goTo(PERFORM_SONG);
    settle();

    // A learner who is in time however slow the machine is, but whose every fifth stroke is a key too high.
    int strokes = 0;
    // Declared after `strokes`, which the listener changes by reference, so the connection is gone
    // before the counter.
    const Connection learner =
        app->context.bus().listen(PlayElapseEvent::PLAY_ELAPSE, [&](const PlayElapseEvent& event) {
            if (!event.cursorPosition.chordSlice)
                return;
            // Is 1 on strokes 5, 10, 15 and so on, and 0 otherwise. On such a stroke pitch 60 is
            // played as 61.
            const int slip = ++strokes % 5 == 0;
            // Plays every note of the chord at the cursor; notes for which no pitch is returned
            // are passed over.
            for (const ChordModel* chord : event.cursorPosition.chordSlice->chords)
                for (const NoteModel* note : chord->notes)
                    if (const std::optional<int> pitch = MidiUtil::getMIDIPitchValue(*note)) {
                        app->engine.press(*pitch + slip);
                        app->engine.release(*pitch + slip);
                    }
        });
    window->click("Play the step");
    // Twelve strokes include two slips, the 5th and the 10th, so the marks show both right and
    // wrong notes.
    WindowDriver::waitUntil([&] { return strokes >= 12; }, "some strokes");
    window->look("player-take");

    window->waitFor("Your Results");
    const auto& results = *qobject_cast<LessonPlayerResultsView*>(screen().addedViews().first());
    // The results appear before the chart has come to rest. Its label has to reach the rounded
    // first share before the look is taken.
    WindowDriver::waitUntil(
        [&] {
            const AccuracyChart::Shares& shares = results.chart.dataProvider();
            return shares[1].value != 50 && results.chart.accuracyLabel.text().toInt() == qRound(shares[0].value);
        },
        "the chart");
    window->look("player-results");
    window->click("Accuracy", {0.55, 0.05});
    EXPECT_TRUE(results.chart.selectedIndex());
    window->look("player-results-wedge");
    window->click("OK");
    EXPECT_TRUE(screen().addedViews().isEmpty());
    window->look("player-marks");
    window->click("Show the steps");
    window->waitFor("11: Full Song");
    window->look("player-steps-progress");
}

TEST_F(PlayerWindow, ADamagedVideoLeavesItUsable)
{
    openPlayer();
    const auto asset = model().userSegments()[WATCH - 1]->segment->getVideoAssetForMode(LessonModeType::PLAY);
    // Overwritten before the step opens, so the player meets the damaged file on its first try.
    writeFileAtomically(*asset->file(), "This is no video.");
    goTo(WATCH);
    // settle() would not do here, as it waits for a valid picture and a duration. The log tells
    // when the player has given up, and the next step must then work normally.
    WindowDriver::waitUntil([&] { return storage.log().find("The video could not be played") != std::string::npos; },
                            "the log");
    goTo(FOLLOW_MELODY);
    settle();
}

TEST_F(PlayerWindow, ClosesCleanlyWhateverItIsDoing)
{
    // Three moments at which to close: while a score is rendered, while a practice step starts to
    // play, and while a video runs.
    const std::function<void()> activities[] = {
        [&] {
            goTo(PRACTISE_SONG);
            WindowDriver::waitUntil([&] { return engravo().hasRenderedScore(); }, "the score");
            // The next of three styles, with 2 wrapping to 0, differs from the current one and so
            // forces a new render.
            screen().toolbar.inp_noteStyle.choose((screen().toolbar.inp_noteStyle.selectedIndex() + 1) % 3);
            // The score is read anew before it is engraved.
            WindowDriver::waitUntil([&] { return engravo().isRendering(); }, "the render");
        },
        [&] {
            goTo(PRACTISE_MELODY);
            WindowDriver::waitUntil([&] { return engravo().hasRenderedScore(); }, "the score");
            window->click("Play the step");
        },
        [&] {
            goTo(FOLLOW_SONG);
            window->click("Play the step");
            WindowDriver::waitUntil([&] { return video().currentTime() > 0 && window->find("Video"); }, "the video");
        }};
    // An unset variable reads as 0, which leaves three rounds, one for each activity. With 7
    // rounds the first activity gets three turns.
    const int rounds = std::max(3, qEnvironmentVariableIntValue("VELMORA_ROUNDS"));
    for (int round = 0; round < rounds; ++round) {
        openPlayer();
        activities[round % std::size(activities)]();
        // Turns null when the screen is really destroyed, not just hidden. The model outlives it
        // and must not be left playing.
        const QPointer<QObject> closed = &screen();
        screen().toolbar.btn_close.click();
        WindowDriver::waitUntil([&] { return closed.isNull(); }, "the screen to go");
        EXPECT_NE(model().playMode(), PlayModeType::PLAYING);
    }
}

TEST_F(PlayerWindow, ShowsRealPianoScores)
{
    for (const std::filesystem::path& path : realScores()) {
        if (path.parent_path().filename() != "piano")
            continue;
        openPlayer();
        const auto asset = model().userSegments().back()->segment->getMusicXmlAssetForMode(LessonModeType::PRACTICE);
        // Takes the place of the lesson's own practice score before goTo() makes the step read it.
        writeFileAtomically(*asset->file(), readFile(path.c_str()));
        goTo(PRACTISE_SONG);
        settle();
        window->look(path.stem().c_str());
        // The next round's openPlayer() starts from the library, so the lesson has to be closed
        // each time.
        window->click("Close the lesson");
    }
}

} // namespace
} // namespace velmora
