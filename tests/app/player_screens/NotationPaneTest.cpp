/*
 * Exercises the notation pane from two sides. Some tests hand it blocks of known height, so that
 * stacking, scaling, scrolling and dragging can be checked to the number. The others give lesson
 * steps real score files, good or broken, and change steps while loads and renders are under way,
 * to check that the pane shows the current step's score or none. Whether a take can start is the
 * usual proof that score and step belong together.
 */
#include "app/player_screens/ScreenTest.h"

namespace velmora {
namespace {

using namespace notation;
using testing::ElementsAre;
using testing::HasSubstr;

struct NotationPane : ScreenTest {
    /// Three systems, 700 wide.
    void stackBlocks()
    {
        // The screen has to settle first, because each block is built from the first system of the
        // engraved score.
        openAndSettle(PRACTICE);
        std::vector<std::shared_ptr<SystemView>> views;
        for (const double height : {100.6, 80.0, 90.0}) {
            Graphics& ink = views.emplace_back(std::make_shared<SystemView>(*engravo.score()->systems[0]))->graphics();
            ink.setFill(Qt::black);
            ink.drawRect({0, 0, 700, height});
        }
        systems().addSystems(views);
    }

    std::vector<double> tops() const
    {
        std::vector<double> found;
        for (const auto& holder : systems().systemContainers())
            found.push_back(holder->y());
        return found;
    }

    // Tries a take and ends it again, so it can be asked repeatedly within a test. It also checks
    // that the play button agrees with the model.
    bool canStartTake()
    {
        toolbar().btn_play.click();
        const bool started = model.playMode() == PlayModeType::PLAYING;
        EXPECT_EQ(toolbar().btn_play.selected(), started);
        bus.dispatch(LessonPlayerEvent::PAUSE_STOP);
        return started;
    }

    /// Gives the second step a score that cannot be shown, goes there, and finds the pane empty and saying so.
    void expectUnreadableOnSecondStep(const std::string& score, const char* logged)
    {
        SCOPED_TRACE(score);
        // The file must be in place before the step is entered, since entering it is what loads
        // the score.
        installScore(second, score);
        goToSecondSegment();
        clock.advance(1s);
        EXPECT_THAT(storage.log(), HasSubstr(logged));
        EXPECT_TRUE(systems().systemContainers().empty());
        EXPECT_TRUE(systems().lbl_unreadable.visible());
        EXPECT_FALSE(canStartTake());
    }
};

TEST_F(NotationPane, StacksScalesAndScrollsWithTheCursor)
{
    stackBlocks();
    // A block starts 20 below the end of the one before, cut to a whole number: 10 + 100.6 + 20
    // gives 130, and 130 + 80 + 20 gives 230. With the first block at the top, the others show 10
    // higher, at 120 and 220.
    EXPECT_THAT(tops(), ElementsAre(10, 120, 220));
    systems().setPaneWidth(1000);
    systems().setPaneWidth(0);
    // A width of 0 must not shrink the music to nothing. The scale becomes 800 / 700, not the 1000
    // / 700 of the width before.
    EXPECT_DOUBLE_EQ(systems().layer.scaleX(), 8.0 / 7);

    const auto holder = systems().systemContainers()[1];
    const auto painted = holder->revision();
    // The first update leaves the system where it is; each later one brings it up by at most 35,
    // and the last stops at 10 instead of going past it.
    for (const double top : {120, 85, 50, 15, 10}) {
        systems().updateCursor(holder, 70);
        EXPECT_EQ(holder->y(), top);
    }
    // Stacked at 10, 130 and 230, the others now stand relative to the second: 10 - 130 = -120 and
    // 230 - 130 = 100. The second itself rests at 10.
    EXPECT_THAT(tops(), ElementsAre(-120, 10, 100));
    EXPECT_DOUBLE_EQ(systems().cursor().x(), 180);
    // Scrolling and moving the cursor must not repaint the system, so its revision is unchanged.
    EXPECT_EQ(holder->revision(), painted);
}

TEST_F(NotationPane, StacksALongScoreBetweenFramesAsItWouldAtOnceUnlessANewOneOrATakeComes)
{
    openAndSettle(PRACTICE);
    // One step a round of the timers: each view is taken from the score view, then stacked.
    const Millis usual = std::exchange(NotationSystem::StackingSlice, 0ms);
    const auto scoreView = std::make_shared<ScoreView>(*engravo.score());
    std::vector<std::shared_ptr<SystemView>> views;
    std::vector<double> stacked;
    unsigned layoutY = 10;
    for (int index = 0; index < 40; ++index) {
        // Heights repeat as 50, 60.5 and 71, so the cut to whole numbers is tested too: layoutY
        // runs 10, 80, 160 (from 160.5), 251, and the expected tops are 10, 70, 150, 241.
        const double height = 50 + index % 3 * 10.5;
        Graphics& ink = scoreView->addChild(std::make_shared<SystemView>(*engravo.score()->systems[0])).graphics();
        ink.setFill(Qt::black);
        ink.drawRect({0, 0, 560, height});
        // This shared pointer keeps the view alive once stacking has taken it away from the score
        // view.
        views.push_back(std::static_pointer_cast<SystemView>(scoreView->children().back()));
        // At the top of the first, each holder stands 10 higher than where it was stacked.
        stacked.push_back(index == 0 ? 10 : layoutY - 10);
        layoutY = static_cast<unsigned>(layoutY + height + 20);
    }
    systems().setPaneWidth(1000);

    int announced = 0;
    const auto stack = [&] { systems().addSystems(views, [&] { ++announced; }); };
    stack();
    EXPECT_TRUE(systems().systemContainers().empty());
    // After three rounds all views have left the score view, but only some of them are stacked,
    // and the callback has not yet been called.
    clock.advance(0ms);
    clock.advance(0ms);
    clock.advance(0ms);
    EXPECT_TRUE(scoreView->children().empty());
    const std::size_t partly = systems().systemContainers().size();
    EXPECT_GT(partly, 0U);
    EXPECT_LT(partly, views.size());
    EXPECT_EQ(announced, 0);
    EXPECT_DOUBLE_EQ(systems().layer.scaleX(), 10.0 / 7) << "the first holders show at their size";
    clock.advance(1s);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(tops(), stacked);

    stack();
    clock.advance(0ms);
    systems().removeSystems();
    clock.advance(1s);
    EXPECT_TRUE(systems().systemContainers().empty()) << "a new score stops an unfinished stacking";
    EXPECT_EQ(announced, 1);

    stack();
    // There is no clock step between this event and the checks: the rest must be stacked during
    // the dispatch itself.
    bus.dispatch(PlayEvent::PLAY_START);
    EXPECT_EQ(announced, 2) << "a take needs every system at once";
    EXPECT_EQ(tops(), stacked);
    NotationSystem::StackingSlice = usual;
}

TEST_F(NotationPane, ADragIsSmoothedKeptInBoundsAndEndsWhereverItIsReleased)
{
    stackBlocks();
    Stage& stage = systems().stage;
    double y = 200;
    stage.press({5, y});
    // Each pair is how far the pointer moves and how far the music follows. The first four scrolls
    // are the mean of the moves so far, as in (2 + 4 + 6 + 8) / 4 = 5, and the later ones still
    // trail the pointer.
    for (const auto& [moved, scrolled] : {std::pair(2, 2.0), {4, 3}, {6, 4}, {8, 5}, {10, 5.6}, {12, 6.8}}) {
        const double before = tops().front();
        stage.move({5, y -= moved});
        EXPECT_NEAR(before - tops().front(), scrolled, 1e-9);
    }
    // 400 more units of dragging would carry the music far off the pane; it stops with the last
    // system at 10.
    for (int step = 0; step < 50; ++step)
        stage.move({5, y -= 8});
    EXPECT_NEAR(tops().back(), 10, 1e-9);

    // The release lies outside the pane, at x = -50, and must still end the drag: the move after
    // it scrolls nothing.
    stage.release({-50, y});
    stage.move({5, 300});
    EXPECT_NEAR(tops().back(), 10, 1e-9);
}

TEST_F(NotationPane, AWheelMovesTheMusicWithinTheBoundsOfADrag)
{
    stackBlocks();
    Stage& stage = systems().stage;
    const double first = tops().front();
    // A turn of the wheel is followed in full, 30 for 30, without the smoothing of a drag.
    stage.scroll({5, 200}, {0, -30});
    EXPECT_NEAR(tops().front(), first - 30, 1e-9);
    stage.scroll({5, 200}, {0, -10'000});
    EXPECT_NEAR(tops().back(), 10, 1e-9);
    stage.scroll({5, 200}, {0, 10'000});
    EXPECT_NEAR(tops().front(), 10, 1e-9);
}

TEST_F(NotationPane, APressedChordLightsItsKeysUntilReleaseOrClosing)
{
    // The fixture has already given this segment a score, which has to go before another takes its
    // place.
    first.assets.clear();
    installScore(first, musicxml::pianoPiece(1));
    openAndSettle(PRACTICE);
    const auto head = engravo.locator().getViewByNote(*musicxml::notesOf(*engravo.score())[1]);
    // Stage coordinates, because that is where the press is made. Pressing one note lights its
    // whole chord, C3 and G3.
    const QPointF place = head->boundsIn(systems().stage).center();
    systems().stage.press(place);
    EXPECT_THAT(litKeys, ElementsAre(C3, G3));
    systems().stage.leave();
    EXPECT_TRUE(litKeys.empty());

    systems().stage.press(place);
    // Closing the screen with the press still held has to put the keys out too, since no release
    // will come.
    screen->removeFromParent();
    EXPECT_TRUE(litKeys.empty());
}

TEST_F(NotationPane, ShowsTheLastStepsScoreHoweverTheLoadsAndRendersOverlap)
{
    installScore(second, musicxml::pianoPiece(8));
    openScreen(PRACTICE);
    // There is no clock step between opening, leaving and coming back, so the loads overlap; the
    // 11 notes are those of the first step's study, not of the second step's piece.
    goToSecondSegment();
    goTo(PRACTICE);
    ASSERT_TRUE(clock.advanceUntil([&] { return engravo.hasRenderedScore(); }));
    EXPECT_EQ(scoring.getTotalNumNotes(), 11);

    // Behind the mediator's back, as when the last screen was closed in the middle of a render.
    scope.on(
        bus, EngravoMusicXMLEvent::LOAD_COMPLETE, [&] { beginRender(study()); }, 1);
    goToSecondSegment();
    // The second step's score is not rendered yet, and the foreign render must not pass for it.
    EXPECT_FALSE(canStartTake());
    ASSERT_TRUE(clock.advanceUntil([&] { return engravo.hasRenderedScore(); }));
    EXPECT_EQ(systems().systemContainers().size(), 2U);
    EXPECT_EQ(scoring.getTotalNumNotes(), 96);
    EXPECT_TRUE(canStartTake());
}

TEST_F(NotationPane, ReadsAScoreAfterItsDocumentHasComeAndRendersOnlyTheNewestRead)
{
    watch({"render"});
    // A redraw asked for while the document is still being read.
    scope.on(
        bus, EngravoMusicXMLEvent::LOAD_COMPLETE,
        [&] {
            // No render may have begun when the document arrives. The redraw requested next must
            // join the pending one, which is why a single render is expected below.
            EXPECT_TRUE(takeEvents().empty());
            bus.dispatch(LessonRenderEvent::REDRAW_REQUEST);
        },
        -1);
    openScreen(PRACTICE);
    ASSERT_TRUE(clock.advanceUntil([&] { return engravo.hasRenderedScore(); }));
    clock.advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("render"));
    EXPECT_FALSE(systems().systemContainers().empty());
}

TEST_F(NotationPane, NoTakeStartsOnAnotherStepsScore)
{
    openAndSettle(PRACTICE);
    // Watched only now that the first score is in, so the empty list below proves that returning
    // to the step used the score already there.
    watch({"load"});
    goToSecondSegment();
    clock.advance(1s);
    EXPECT_FALSE(systems().visible());
    EXPECT_FALSE(canStartTake());
    goTo(PRACTICE);
    EXPECT_TRUE(canStartTake());
    EXPECT_TRUE(takeEvents().empty());

    // This is well-formed XML that the score reader turns down, so the message differs from that
    // of a file that is not XML.
    expectUnreadableOnSecondStep("<score-timewise/>", "The score could not be read");
}

TEST_F(NotationPane, AScoreFileThatIsNotXmlTakesTheLastStepsScoreAway)
{
    openAndSettle(PRACTICE);
    ASSERT_FALSE(systems().systemContainers().empty());
    EXPECT_FALSE(systems().lbl_unreadable.visible());

    expectUnreadableOnSecondStep("<score-partwise><part", "XML Loading Parse Error");

    // A failure belongs to its step: going back must hide the notice and bring the first score
    // into view again.
    goTo(PRACTICE);
    clock.advance(1s);
    EXPECT_FALSE(systems().lbl_unreadable.visible());
    EXPECT_FALSE(systems().systemContainers().empty());
}

TEST_F(NotationPane, ShowsAScoreWithASlipAndLogsWhatTheReaderMended)
{
    using namespace musicxml;
    openAndSettle(PRACTICE);
    // The backup of 8 is longer than the note before it. The reader mends this and goes on, so
    // there is a line in the log but no notice on the pane.
    installScore(second, solo({note("C4") + backup(8) + note("E4", 4, tag("voice", 2))}));
    goToSecondSegment();
    clock.advance(1s);
    EXPECT_THAT(storage.log(), HasSubstr("Reading the score: Measure 1 of part P1: a backup goes past the start"));
    EXPECT_FALSE(systems().lbl_unreadable.visible());
    EXPECT_FALSE(systems().systemContainers().empty());
}

} // namespace
} // namespace velmora
