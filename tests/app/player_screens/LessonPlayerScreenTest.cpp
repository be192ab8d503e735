/*
 * Drives the whole player screen on a simulated clock: a test prepares the lesson or the model,
 * opens the screen, clicks or presses keys, moves the clock on, and reads the views, the watched
 * events or the uploads. What waits for a timer happens only when the clock is advanced, so an
 * advance stands before such checks. The Results tests skip the playing: they put a finished
 * record into the model and let an event open the overlay.
 */
#include "app/player_screens/ScreenTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using PlayerScreen = ScreenTest;

TEST_F(PlayerScreen, ShowsThePanesOfEachModeAndReportsEachAsRead)
{
    watch({"LessonPlayerEvent-INITIALIZED"});
    installAsset(first, AssetFileType::PDF, "not a document");
    openScreen(PLAY);
    // Nothing may be announced up to 999 ms, and exactly one event in the five seconds after that.
    clock.advance(999ms);
    EXPECT_THAT(takeEvents(), IsEmpty());
    clock.advance(5s);
    EXPECT_EQ(takeEvents().size(), 1U);
    EXPECT_FALSE(screen->box_loading.visible());

    using Panes = std::array<bool, 3>;
    // Each row is video, notation, document. The click comes after the check, so the first row is
    // the screen as it opened, and the fifth click goes one step beyond the last row.
    for (const Panes expected : {Panes{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}}) {
        EXPECT_EQ((Panes{screen->box_video.visible(), screen->box_notation.visible(), screen->box_document.visible()}),
                  expected);
        toolbar().btn_next.click();
    }
    EXPECT_THAT(storage.log(), HasSubstr("The document could not be read"));
    // The last step changed both the segment and the mode.
    EXPECT_EQ(recordsOf("read").size(), 7U);
    EXPECT_EQ(uploaded().duration, 1);
}

// The screen is closed after 500 ms, before INITIALIZED is due. That event is watched too, so its
// absence from the list shows that its timer died with the screen.
TEST_F(PlayerScreen, NothingActsAfterClosingButTheReplyToARecord)
{
    openScreen(PRACTICE);
    clock.advance(500ms);
    watch({"LessonPlayerEvent-CLOSING", "LessonPlayerEvent-PAUSE_STOP", "NavigationEvent-NAVIGATE_BACK",
           "LessonPlayerEvent-INITIALIZED", "invalidateScores"});
    toolbar().btn_close.click();
    screen->removeFromParent();
    clock.advance(10s);
    // The upload is answered long after the screen has gone, and must still refresh the scores and
    // credit the points.
    recordService.uploads.front().accept();
    EXPECT_THAT(takeEvents(), ElementsAre("LessonPlayerEvent-CLOSING", "LessonPlayerEvent-PAUSE_STOP",
                                          "NavigationEvent-NAVIGATE_BACK", "invalidateScores"));
    EXPECT_EQ(user->total_points, 500);
}

TEST_F(PlayerScreen, ATakeLocksItsSettingsFoldsTheDescriptionAndSurvivesARedraw)
{
    first.description = "Slowly,\n and    evenly";
    lesson->audioTracks = {{.tempo = 120}, {.tempo = 60}};
    openAndSettle(PRACTICE);
    // The newline and the space after it come out as one space, and the run of four spaces as two.
    EXPECT_EQ(screen->box_notationText.items(), QVariantList{"Slowly, and  evenly"});
    EXPECT_EQ(screen->fx_resize.value(), 1);
    EXPECT_EQ(toolbar().lbl_tempo.text(), "120 BPM");
    // Choice 0 is the 60 track, although it stands second in audioTracks, so an index into the
    // choices is not an index into the tracks.
    toolbar().inp_tempoAccompaniments.choose(0);
    EXPECT_EQ(toolbar().lbl_tempo.text(), "60 BPM");

    toolbar().btn_play.click();
    awaitCountIn();
    EXPECT_EQ(toolbar().btn_play.icon(), "stop");
    // Neither button may be enabled: a single true would make the whole expression true.
    EXPECT_FALSE(toolbar().btn_tempo.enabled() || toolbar().btn_loop.enabled());
    EXPECT_EQ(screen->fx_resize.value(), 0);

    clock.advance(1s);
    const auto drawnBefore = engravo.score();
    // Changing the note style in the middle of a take draws a new score; the cursor has to turn up
    // on it without the take being stopped.
    toolbar().inp_noteStyle.choose(1);
    clock.advance(1s);
    EXPECT_NE(engravo.score(), drawnBefore);
    EXPECT_FALSE(systems().cursor().isEmpty());
    ASSERT_TRUE(clock.advanceUntil([&] { return model.playMode() == PlayModeType::STOPPED; }));
    clock.advance(1s);
    EXPECT_FALSE(toolbar().btn_play.selected());
    EXPECT_TRUE(toolbar().btn_tempo.enabled());
    EXPECT_EQ(screen->fx_resize.value(), 1);

    toolbar().btn_loop.click();
    toolbar().btn_play.click();
    // A looping take starts over instead of stopping, so the description must not unfold between
    // rounds.
    clock.advance(1min);
    EXPECT_EQ(screen->fx_resize.value(), 0) << "while it loops";
}

// The second step offers reading alone and has no score, so its words cannot wait for a render to
// bring them.
TEST_F(PlayerScreen, AStepWithoutAScoreShowsItsOwnDescriptionAtOnce)
{
    second.modes = {READ};
    second.description = "Look through the music";
    openAndSettle(PRACTICE);
    goToSecondSegment();
    clock.advance(1s);
    EXPECT_EQ(screen->box_notationText.items(), QVariantList{"Look through the music"});
    EXPECT_EQ(screen->fx_resize.value(), 1);

    // Nor does it borrow the words of the score rendered before.
    second.description.clear();
    // The description was cleared while its step was showing, so the test leaves the step and
    // comes back to have it read again.
    toolbar().btn_previous.click();
    clock.advance(1s);
    toolbar().btn_next.click();
    clock.advance(1s);
    EXPECT_THAT(screen->box_notationText.items(), IsEmpty());
}

TEST_F(PlayerScreen, ThePromptSetsAWholeTempo)
{
    lesson->audioTracks = {{.tempo = 120}, {.tempo = 60}};
    openAndSettle(PRACTICE);
    toolbar().btn_tempo.click();
    CustomTempoPrompt& prompt = *overlay<CustomTempoPrompt>();
    // The upper bound is twice the full tempo: 2 * 120 = 240.
    EXPECT_EQ(prompt.lbl_information.text(),
              "This lesson's full speed tempo is 120. Enter any value between 1 and 240.");
    // The slow mark is placed by the slower track, at 60 of 240, which is a quarter of the way.
    EXPECT_EQ(prompt.line_slow.fraction(), 0.25);
    prompt.btn_slow.click();
    EXPECT_EQ(prompt.inp_slider.value(), 60);
    prompt.inp_slider.moveTo(97.6);
    prompt.btn_submit.click();

    EXPECT_EQ(overlay<View>(), nullptr);
    // The slider stood at 97.6, so the fraction is dropped and not rounded up to 98.
    EXPECT_EQ(toolbar().lbl_tempo.text(), "97 BPM");
    EXPECT_FALSE(toolbar().btn_accompaniments.selected() || toolbar().inp_tempoAccompaniments.visible());
    // A tempo of one's own turns the accompaniment off in the toolbar, but the setting in the
    // model stays as it was.
    EXPECT_TRUE(model.accompanimentsEnabled);
}

// A tempo of 0 gives nothing to compute the prompt's bounds from. The buttons must still work, the
// slow mark is hidden, and the stepper ends at 300 of at most 500.
TEST_F(PlayerScreen, ALessonWithoutUsableTemposStillHasAPrompt)
{
    lesson->tempos = {{0, "default"}};
    openAndSettle(PRACTICE);
    toolbar().btn_tempo.click();
    CustomTempoPrompt& prompt = *overlay<CustomTempoPrompt>();
    prompt.btn_slow.click();
    prompt.btn_normal.click();
    EXPECT_FALSE(prompt.line_slow.visible());
    EXPECT_EQ(prompt.inp_stepper.value(), 300);
    EXPECT_EQ(prompt.inp_stepper.maximum(), 500);
}

TEST_F(PlayerScreen, TheSelectorFollowsProgressAndOpensAStep)
{
    first.hands = "Left";
    openAndSettle(PLAY);
    SegmentSelector& selector = screen->segmentSelector;
    EXPECT_EQ(selector.width(), 60);
    selector.btn_toggle.click();
    EXPECT_EQ(selector.width(), 275);

    const auto row = [&](int index) -> auto&
    {
        // The renderer is looked up again on each call, so a row is not held on to while the list
        // changes.
        return *selector.list_segments.items().at(index).value<SegmentSelectorItemRenderer*>();
    };
    // The three labels are joined to check them at once; the text ends with the hand, which shows
    // that there is no score yet.
    EXPECT_EQ(row(2).lbl_name.text() + row(2).lbl_subTitle.text() + row(2).lbl_score.text(), "3:Practice: (Left Hand)");
    UserSegmentAggregate& progress = *row(2).userSegment->aggregate();
    progress.time_video = progress.time_practice = 5;
    progress.practice_best_accuracy = 85;
    // The fields above are plain assignments that tell nobody; the row updates on this event.
    progress.dispatch(UserScoringEvent::SEGMENT_SCORING_UPDATED);
    EXPECT_EQ(row(2).lbl_score.text(), "85%");
    EXPECT_TRUE(row(2).itemIcon.done() && row(2).itemIcon.lineTop.visible());
    // Row 2 is done, but the line down from it stays hidden while the line up to it shows.
    EXPECT_FALSE(row(2).itemIcon.lineBottom.visible());

    row(2).click();
    EXPECT_EQ(model.currentMode(), PRACTICE);
    EXPECT_EQ(selector.list_miniSegments.selectedIndex(), 2);
}

// Opens the results overlay on a record made by hand, over a screen that has settled in practice
// mode.
struct Results : ScreenTest {
    LessonPlayerResultsView& openResults(PracticeRecord record, double timePoints, double takePoints)
    {
        model.currentRecord = std::make_shared<PracticeRecord>(std::move(record));
        model.currentRecordEarnedTimePoints = timePoints;
        model.currentRecordEarnedPerformancePoints = takePoints;
        // The record and its points must be in the model before this event. The overlay is
        // dereferenced right after it, so it has to open during the dispatch.
        bus.dispatch(LessonPlayerEvent::OPEN_RESULTS);
        return *overlay<LessonPlayerResultsView>();
    }

    void SetUp() override { openAndSettle(PRACTICE); }
};

// The record has 8 + 1 + 1 + 2 = 12 notes. Perfect ones are 8 of 12, or 66.7 percent, shown as 67.
TEST_F(Results, CountUpToTheShareOfPerfectNotes)
{
    PracticeRecord record;
    record.rhythmAccNotes = 8;
    record.rhythmInAccNotes = record.wrongNotes = 1;
    record.missedNotes = 2;
    LessonPlayerResultsView& results = openResults(record, 30, 45.5);
    EXPECT_EQ(results.lbl_scoreLineTwo.text(), "45.5 Practice Points");
    // 30 + 45.5 is 75.5, and the total drops the half that the practice line above still shows.
    EXPECT_EQ(results.lbl_scoreTotal.text(), "75 SESSION POINTS EARNED!");
    EXPECT_FALSE(results.box_stars.visible());

    clock.advance(120ms);
    // The readings fit a steady climb of about 3.3 for every 50 ms, rounded for the label: 3.3,
    // 6.7 and 10.
    for (const char* const shown : {"3", "7", "10"}) {
        clock.advance(50ms);
        EXPECT_EQ(results.chart.accuracyLabel.text(), shown);
    }
    clock.advance(2s);
    EXPECT_EQ(results.chart.accuracyLabel.text(), "67");
    // The pointer is over the slice that takes wrong and missed notes together: (1 + 2) / 12 is 25
    // percent.
    results.chart.rollOver(-0.5, -0.7);
    EXPECT_EQ(results.chart.accuracyLabel.text(), "25");
}

TEST_F(Results, TheLegendWearsTheColoursOfTheMarks)
{
    // Set before the overlay opens. INCORRECT_COLOR is the colour of the Close swatch, while Wrong
    // keeps its own.
    get<LocalSettingService>().setValue(PerformanceEvaluationSetting::INCORRECT_COLOR, 0x123456);
    LessonPlayerResultsView& results = openResults({}, 0, 0);
    QStringList swatches;
    for (const QVariant& swatch : results.chart.legendSwatches())
        swatches << swatch.toMap()["name"].toString() + ' ' + swatch.toMap()["color"].value<QColor>().name();
    EXPECT_EQ(swatches.join(", "), "Perfect #4eaa14, Close #123456, Wrong #a71e1a");
}

// Time points that are not a number count as 0, and a total beyond the int range stops at
// 2147483647. With no notes at all, the share reads 0 and the pointer finds no slice to select.
TEST_F(Results, StaySoundWithoutNotesOrPoints)
{
    LessonPlayerResultsView& results = openResults({}, NaN, 1e12);
    clock.advance(2s);
    EXPECT_EQ(results.lbl_scoreLineOne.text(), "0 Time Points");
    EXPECT_EQ(results.lbl_scoreTotal.text(), "2147483647 SESSION POINTS EARNED!");
    results.chart.rollOver(0, 0.9);
    EXPECT_EQ(results.chart.accuracyLabel.text(), "0");
    EXPECT_FALSE(results.chart.selectedIndex());
}

// The octave does not matter, only the name of the note: D4 goes on to the next mode, C3 starts
// the take again, and E4 leaves the overlay open.
TEST_F(Results, AnyCRetriesAndAnyDGoesOn)
{
    openResults({}, 0, 0);
    key(E4);
    EXPECT_NE(overlay<View>(), nullptr);
    key(D4);
    EXPECT_EQ(model.currentMode(), PERFORM);

    openResults({}, 0, 0);
    key(C3);
    EXPECT_EQ(model.playMode(), PlayModeType::PLAYING);
    EXPECT_EQ(overlay<View>(), nullptr);
}

} // namespace
} // namespace velmora
