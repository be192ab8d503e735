/*
 * Drives the engraving engine, its render process, the mediator map and the green thread with a
 * clock that the tests advance by hand, and compares what happened with the order expected. The
 * fixture writes the engine's events as strings into one list, so that score changes, progress and
 * completion form a single sequence. For the parts below the engine, small mediators log their
 * calls or count how many of them exist. The closing tests engrave whole scores and look at the
 * errors and glyphs.
 */
#include "notation/render/Engraved.h"
#include "notation/render/pipeline/MediatorMap.h"
#include "notation/render/pipeline/RenderProcess.h"
#include "notation/render/pipeline/ViewMediators.h"
#include "support/ExpectedErrors.h"

namespace velmora::notation {

namespace {

using namespace write;
using testing::ElementsAre;

const std::string THREE_SYSTEMS = score(note("C5") + LINE_BREAK + note("D5") + LINE_BREAK + note("E5"));

class EngravoTest : public testing::Test {
protected:
    EngravoTest()
    {
        scope.on(engine, EngravoEvent::SCORE_CHANGE, [this] { heard.push_back("score"); });
        // percentComplete is a fraction despite its name: after one of three systems it is 1/3,
        // logged as "33", and 2/3 is rounded to "67".
        scope.on(engine, RenderProgressEvent::PROGRESS, [this](const RenderProgressEvent& event) {
            heard.push_back(numberText(roundHalfUp(event.percentComplete * 100)));
        });
        scope.on(engine, RenderEvent::COMPLETE, [this] { heard.push_back("complete"); });
    }

    // Members are destroyed in reverse order, so scope goes first, while the engine it listens to
    // and the list its handlers write into still exist. Keep this order when adding members.
    ManualClock clock;
    Engravo engine;
    std::vector<std::string> heard;
    Scope scope;
};

// The score change is heard at once, but at 99 ms nothing is drawn yet; 10 ms more are enough for
// all three systems. The second view lies 130 below the bottom of the first, so its place depends
// on the first one's height.
TEST_F(EngravoTest, WaitsForItsGlyphsThenReportsEachSystem)
{
    engine.render(Sheet::read(THREE_SYSTEMS));
    clock.advance(99ms);
    EXPECT_THAT(heard, ElementsAre("score"));

    clock.advance(10ms);
    EXPECT_THAT(heard, ElementsAre("score", "33", "67", "100", "complete"));
    const auto first = engine.locator().getViewBySystem(*engine.score()->systems[0]);
    EXPECT_EQ(first->y(), 70);
    EXPECT_EQ(engine.locator().getViewBySystem(*engine.score()->systems[1])->y(), 70 + first->height() + 130);
}

// Calling render() during another render still sets the score, hence two "score" entries before
// the single "100". The running render goes on with the first piece, and only that piece has a
// view in the locator afterwards.
TEST_F(EngravoTest, RunsOneRenderAtATimeAndNoneWithoutAScore)
{
    EXPECT_THROW(engine.render(nullptr), std::invalid_argument);
    const auto first = Sheet::read(score(note("C5")));
    const auto second = Sheet::read(score(note("C5")));
    engine.render(first);
    engine.render(second);
    clock.advance(1s);

    EXPECT_THAT(heard, ElementsAre("score", "score", "100", "complete"));
    EXPECT_TRUE(engine.locator().getViewByScore(*first));
    EXPECT_FALSE(engine.locator().getViewByScore(*second));
}

TEST_F(EngravoTest, TellsOfANewScoreOnlyWhenItIsAnother)
{
    std::vector<std::string> texts;
    scope.on(engine, EngravoEvent::SCORE_CHANGE, [&](const EngravoEvent& event) { texts.push_back(event.toString()); });
    const auto piece = Sheet::read(score(note("C5")));
    engine.setScore(piece);
    engine.setScore(piece);
    engine.setScore(nullptr);

    EXPECT_THAT(texts, ElementsAre("[EngravoEvent type=scoreChange score=[ScoreModel systems=1] bubbles=false "
                                   "cancelable=false]",
                                   "[EngravoEvent type=scoreChange score=none bubbles=false cancelable=false]"));
}

TEST_F(EngravoTest, AnOldScoreLivesExactlyAsLongAsItsViewsAreKept)
{
    engine.render(Sheet::read(THREE_SYSTEMS));
    const std::weak_ptr<ScoreModel> old = engine.score();
    std::shared_ptr<NoteView> kept;
    scope.on(engine, RenderEvent::COMPLETE, [&] {
        // The handler starts a render itself and hears that one complete too; without this return
        // it would keep on rendering.
        if (kept)
            return;
        kept = engine.locator().getViewByNote(*pitchedNotes(*engine.score()).back());
        engine.render(Sheet::read(THREE_SYSTEMS));
        EXPECT_TRUE(engine.locator().getViewByNote(kept->model()));
    });
    clock.advance(1s);

    EXPECT_EQ(std::ranges::count(heard, "complete"), 2);
    EXPECT_FALSE(engine.locator().getViewByNote(kept->model()));
    EXPECT_EQ(kept->model().line(), 4.5);
    kept.reset();
    EXPECT_TRUE(old.expired());
}

// Weak pointers watch the old scores and views, so the test itself keeps none alive. After the
// second render the locator no longer knows the first score, but its models and views still exist.
// They go over several rounds of timers, while a third render runs.
TEST_F(EngravoTest, LetsGoOfTheLastEngravingInSlicesAfterTheNextRenderWhateverComesMeanwhile)
{
    // One call of a piece a round of the timers.
    const Millis usual = std::exchange(SlicedRelease::Slice, 0ms);
    std::string music = note("C5");
    for (int system = 1; system < 40; ++system)
        music += LINE_BREAK + note("D5") + note("E5");
    const auto renderToTheEnd = [&](const std::string& document) {
        engine.render(Sheet::read(document));
        const auto completes = std::ranges::count(heard, "complete");
        ASSERT_TRUE(clock.advanceUntil([&] { return std::ranges::count(heard, "complete") > completes; }));
    };

    renderToTheEnd(score(music));
    const std::weak_ptr<ScoreModel> first = engine.score();
    const std::weak_ptr<SystemView> firstsLast = engine.locator().getViewBySystem(*first.lock()->systems.back());
    // The score view would hold every system that was never shown.
    const std::weak_ptr<ScoreView> firstsView = engine.locator().getViewByScore(*first.lock());
    for (SystemModel* system : first.lock()->systems)
        firstsView.lock()->addChild(engine.locator().getViewBySystem(*system));

    renderToTheEnd(score(music));
    const std::weak_ptr<ScoreModel> second = engine.score();
    EXPECT_FALSE(engine.locator().getViewByScore(*first.lock()));
    EXPECT_FALSE(first.expired());
    EXPECT_FALSE(firstsLast.expired()) << "nothing is let go in the render's last turn";
    // A third render begins while the first is still being let go of, and ends while the second is.
    engine.render(Sheet::read(score(note("F5"))));
    int turns = 0;
    // Advancing by nothing runs the timers that are already due. The cap keeps a release that does
    // not finish from hanging the test.
    while (!first.expired() && turns < 10'000) {
        clock.advance(0ms);
        ++turns;
    }
    EXPECT_GT(turns, 1);
    EXPECT_TRUE(firstsView.expired());
    EXPECT_TRUE(firstsLast.expired());
    clock.advance(1s);

    EXPECT_THAT(heard, testing::Contains("complete").Times(3));
    EXPECT_TRUE(second.expired());
    const ScoreModel& third = *engine.score();
    EXPECT_TRUE(engine.locator().getViewByScore(third));
    EXPECT_EQ(engine.locator().getViewByNote(*pitchedNotes(third).front())->model().line(), 5);
    // The slice length is shared by the whole program, so the value swapped out at the start is
    // put back for later tests.
    SlicedRelease::Slice = usual;
}

// Logs its mark once for each task it is handed, so that calls can be counted as letters. The log
// is held by reference and must outlive it.
struct RecordingMediator : Mediator {
    RecordingMediator(char mark, std::string& log) : mark(mark), log(log) {}
    bool handle(RenderEvent::Type) override
    {
        log += mark;
        return false;
    }

    char mark;
    std::string& log;
};

// What blocks second is a run that has begun, not a process that merely exists. The refused call
// throws before it reaches the mediator, or the log would hold another '2'. Destroying first lifts
// the block.
TEST(RenderProcess, WaitsUntilAnotherHasFinishedOrGone)
{
    const ManualClock clock;
    std::string log;
    RenderProcess second(RenderMap::FULL_RENDER, std::make_shared<RecordingMediator>('2', log));
    {
        RenderProcess first(RenderMap::FULL_RENDER, std::make_shared<RecordingMediator>('1', log));
        first.run();
        EXPECT_THROW(second.run(), std::runtime_error);
    }
    second.run();
    EXPECT_EQ(log, "12");
}

// S and T both get 18 calls. S gets them as 1 + 11 + 6 around the turns of its children; T has no
// children and gets them in one stretch. The children a and b get six calls each in a row and one
// more later, and the root is called at the start and the end.
TEST(RenderProcess, FinishesEachMediatorBeforeTheNext)
{
    const ManualClock clock;
    std::string log;
    const auto root = std::make_shared<RecordingMediator>('#', log);
    root->addChild(std::make_shared<RecordingMediator>('S', log));
    root->addChild(std::make_shared<RecordingMediator>('T', log));
    for (const char mark : {'a', 'b'})
        root->children().front()->addChild(std::make_shared<RecordingMediator>(mark, log));

    for (RenderProcess process(RenderMap::FULL_RENDER, root); process.run();) {
    }

    // Each system's notes, its breaks, and the rest of it, before the next system starts.
    EXPECT_EQ(log, "#S" + std::string(6, 'a') + std::string(6, 'b') + std::string(11, 'S') + "ab" +
                       std::string(6, 'S') + std::string(18, 'T') + "#");
}

TEST(RenderProcess, LinesThatATaskMakesFollowItsSystemFromTheNextTask)
{
    /// Makes two lines after its own when its breaks are drawn.
    struct BreakingMediator : RecordingMediator {
        BreakingMediator(std::string& log, Mediator& parent) : RecordingMediator('S', log), parent(parent) {}
        bool handle(RenderEvent::Type task) override
        {
            RecordingMediator::handle(task);
            if (task == RenderEvent::RENDER_SYSTEM_BREAKS) {
                // Both are put directly after this one, so the later call ends up nearer: x stands
                // before y, and both before T.
                parent.addChildAfter(std::make_shared<RecordingMediator>('y', log), this);
                parent.addChildAfter(std::make_shared<RecordingMediator>('x', log), this);
            }
            return false;
        }
        Mediator& parent;
    };
    const ManualClock clock;
    std::string log;
    std::vector<double> progress;
    const auto root = std::make_shared<RecordingMediator>('#', log);
    root->addChild(std::make_shared<BreakingMediator>(log, *root));
    root->addChild(std::make_shared<RecordingMediator>('T', log));

    RenderProcess process(RenderMap::FULL_RENDER, root);
    Scope scope;
    scope.on(process, RenderProgressEvent::PROGRESS,
             [&](const RenderProgressEvent& event) { progress.push_back(event.percentComplete); });
    while (process.run()) {
    }

    // x and y get 16 calls instead of 18, because they join during the second task of S and miss
    // that one and the one before it. They are there before S is finished, so the first report
    // already counts four systems: 0.25, not 0.5.
    EXPECT_EQ(log,
              "#" + std::string(18, 'S') + std::string(16, 'x') + std::string(16, 'y') + std::string(18, 'T') + "#");
    EXPECT_THAT(progress, ElementsAre(0.25, 0.5, 0.75, 1));
}

TEST(MediatorMap, KeepsMediatorsInTheOrderOfTheirViews)
{
    struct Recorded : Mediator {
        Recorded(std::shared_ptr<DisplayNode> view, EngravoLocator&, IGlyphLib&) : view(std::move(view)) {}
        bool handle(RenderEvent::Type) override { return false; }
        std::shared_ptr<DisplayNode> view;
    };
    Sheet sheet;
    const auto score = Sheet::read(THREE_SYSTEMS);
    MediatorMap map(sheet.engine().locator(), sheet.engine().glyphLib());
    map.mapView<ScoreView, Recorded>();
    map.mapView<SystemView, Recorded>();
    const auto view = std::make_shared<ScoreView>(*score);
    map.setContextView(view);
    std::vector<std::shared_ptr<SystemView>> systems;
    for (SystemModel* system : score->systems)
        systems.push_back(std::make_shared<SystemView>(*system));

    // Views that no mediator is mapped to stand between them.
    view->addChild(std::make_shared<DisplayNode>());
    view->addChild(systems[2]);
    // The index counts all children, also those without a mediator. With "-" for a plain node the
    // list grows from -, 2 to 1, -, 2, then 1, -, -, 2 and at last 1, 0, -, -, 2, which leaves 1,
    // 0, 2 for the mediators.
    view->addChildAt(systems[1], 0);
    view->addChildAt(std::make_shared<DisplayNode>(), 1);
    view->addChildAt(systems[0], 1);

    std::vector<std::shared_ptr<DisplayNode>> order;
    for (const auto& mediator : map.getMediatorForView(view.get())->children())
        order.push_back(static_cast<const Recorded&>(*mediator).view);
    EXPECT_THAT(order, ElementsAre(systems[1], systems[0], systems[2]));
}

// No system is added by hand here: the score's mediator makes the views, one for each run(), and
// the map gives each its own mediator. Only the fourth run() begins to fill the first system.
TEST(RenderProcess, AScoresSystemsJoinItsViewAStepEachBeforeAnyIsDrawn)
{
    const ManualClock clock;
    Sheet sheet;
    const auto score = Sheet::read(THREE_SYSTEMS);
    MediatorMap map(sheet.engine().locator(), sheet.engine().glyphLib());
    map.mapView<ScoreView, ScoreMediator>();
    map.mapView<SystemView, SystemMediator>();
    map.mapView<ChordSliceView, ChordSliceMediator>();
    const auto view = std::make_shared<ScoreView>(*score);
    map.setContextView(view);
    RenderProcess process(RenderMap::FULL_RENDER, map.getMediatorForView(view.get()));

    std::vector<std::size_t> systems;
    for (int step = 0; step < 3; ++step) {
        process.run();
        systems.push_back(view->children().size());
    }
    EXPECT_THAT(systems, ElementsAre(1, 2, 3));
    EXPECT_EQ(map.getMediatorForView(view.get())->children().size(), 3);
    EXPECT_TRUE(std::ranges::all_of(view->children(), [](const auto& system) { return system->children().empty(); }));

    process.run();
    EXPECT_FALSE(view->children()[0]->children().empty()) << "the first system's chords come next";
    EXPECT_TRUE(view->children()[1]->children().empty());
    for (std::size_t system = 0; system < 3; ++system)
        EXPECT_EQ(sheet.engine().locator().getViewBySystem(*score->systems[system]), view->children()[system]);
}

// Counts its living instances. The counter is static and is not reset, so a test that reads it
// relies on starting from zero.
struct Counted : Mediator {
    Counted(std::shared_ptr<DisplayNode>, EngravoLocator&, IGlyphLib&) { ++living; }
    ~Counted() override { --living; }
    bool handle(RenderEvent::Type) override { return false; }
    static inline int living = 0;
};

TEST(MediatorMap, LetsGoOfTheMediatorsOfItsLastContextViewBetweenFrames)
{
    Sheet sheet;
    ManualClock clock;
    const auto score = Sheet::read(THREE_SYSTEMS);
    MediatorMap map(sheet.engine().locator(), sheet.engine().glyphLib());
    map.mapView<ScoreView, Counted>();
    map.mapView<SystemView, Counted>();
    const auto view = std::make_shared<ScoreView>(*score);
    for (SystemModel* system : score->systems)
        view->addChild(std::make_shared<SystemView>(*system));
    map.setContextView(view);
    ASSERT_EQ(Counted::living, 4);

    // This view has no children, so one mediator joins the four that belong to the old score view
    // and its three systems. Those four are freed only when the clock runs.
    map.setContextView(std::make_shared<ScoreView>(*score));
    EXPECT_EQ(Counted::living, 5) << "the old ones wait for the clock";
    view->removeChildren();
    clock.advance(0ms);
    EXPECT_EQ(Counted::living, 1);
    map.setContextView(nullptr);
}

// The time is checked between steps, not during them: after one step 20 of the 30 ms are used and
// the thread goes on, after two it is 40 and it yields. The fifth step returns false, which ends
// the work.
TEST(GreenThread, YieldsWhenItsTimeIsUp)
{
    struct SlowWork : IRunnable {
        SlowWork(ManualClock& clock, int& steps) : clock(clock), steps(steps) {}
        bool run() override
        {
            clock.stall(20ms);
            return ++steps < 5;
        }

        ManualClock& clock;
        int& steps;
    };
    ManualClock clock;
    int steps = 0;
    GreenThread thread(std::make_unique<SlowWork>(clock, steps), 30ms);
    thread.open();

    clock.advanceUntil([&] { return steps > 0; });
    EXPECT_EQ(steps, 2);
    clock.advance(1s);
    EXPECT_EQ(steps, 5);
}

// Each first measure holds something that a pass cannot draw. Exactly one message must come of it,
// and the half note in the second measure must still appear.
TEST(Engraving, AFailedPassIsReportedAndTheRestIsDrawn)
{
    const std::pair<std::string, std::string> cases[] = {
        {note("R", "breve"), "Breve rests not supported."},
        {note("C5", "quarter", tag("accidental", "other")), "null glyph not currently supported."},
        {note("C6", "odd", tie("start")) + note("C6", "quarter", tie("stop")), "Invalid note type: null"},
        {tag("attributes", tag("clef", "<sign>G</sign><clef-octave-change>4</clef-octave-change>")) + note("C5"),
         "unexpected clef octave"},
    };
    for (const auto& [music, message] : cases) {
        const ExpectedErrors errors;
        Engraved sheet(music + BAR + note("A4", "half"));
        EXPECT_THAT(errors.messages(), ElementsAre(message));
        EXPECT_EQ(sheet.glyphs(GlyphType::NOTEHEAD_HALF).size(), 1) << message;
    }
}

TEST(Engraving, IncompleteMarksAreSkippedWithoutAnError)
{
    const std::string grace = "<grace/>";
    const std::string triplet = "<time-modification><actual-notes>3</actual-notes></time-modification>";
    const std::string opensTuplet = notations("<tuplet type='start'/>");
    const std::string closesTuplet = notations("<tuplet type='stop'/>");
    // Marks without an end or without anything to attach to, such as a beam that starts on a rest
    // or a tie into a hidden note. The last entry has its unknown type on a rest; on a note, as in
    // the test above, that gives a message.
    const std::string cases[] = {
        direction("<wedge type='crescendo'/>") + direction(tag("dynamics", "<rfz/>")) + note("C5"),
        note("C5", "eighth", grace + beam("begin")) + note("E5", "eighth", grace + beam("end")) + note("C5"),
        note("R", "eighth", beam("begin")) + note("C5", "eighth", beam("continue")) + note("R", "eighth", beam("end")),
        note("C5", "eighth", beam("begin")) + LINE_BREAK + note("C5", "eighth", beam("end")),
        note("R", "whole", notations("<fermata/>" + tag("articulations", "<staccato/>"))),
        note("C5", "quarter", notations(tag("articulations", "<staccato/>")), HIDDEN),
        note("R", "quarter", opensTuplet + triplet) + note("C5", "whole", triplet) + note("R", "whole", closesTuplet),
        note("C5", "quarter", opensTuplet + notations(tag("technical", "<fingering/>"))) +
            note("D5", "quarter", closesTuplet),
        note("C5", "quarter", tie("start")) + note("C5", "quarter", tie("stop"), HIDDEN),
        note("R", "quarter", tag("lyric", "<extend/>")),
        note("R", "odd") + backup("quarter") + note("C5", "quarter", SECOND_VOICE),
    };
    for (const std::string& music : cases) {
        SCOPED_TRACE(music);
        Engraved sheet(music);
        EXPECT_THAT(sheet.system().width(), near(Sheet::WIDTH, 1));
    }
}

} // namespace

} // namespace velmora::notation
