/*
 * Tests the player against a manual clock: which stops and clicks a score is mapped to, and which
 * events a take sends as time passes. The fixture turns play, tempo and elapse events into short
 * texts with their values, and also keeps the attack times of the elapse events. Tests render a
 * score, start a take, let time pass through the clock and compare the log. Long scores are mapped
 * and indexed in slices, whose length is shared static state that a test must put back after
 * changing it.
 */
#include "notation/musicxml/RealScores.h"
#include "notation/playback/PlaybackTest.h"
#include "support/ExpectedErrors.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace velmora::notation {
namespace {

using namespace musicxml;
using namespace testing;

class PlayClock : public PlaybackTest {
protected:
    PlayClock()
    {
        for (const auto type : {PlayEvent::PLAY_START, PlayEvent::PLAY_STARTED, PlayEvent::PLAY_TICK,
                                PlayEvent::PLAY_COMPLETE, PlayEvent::PLAY_CANCELED})
            scope.on(player, type, [this](const PlayEvent& event) {
                log(event, event.currentAdjustedMillis, event.playPaused ? " paused" : "");
                EXPECT_TRUE(event.systemViewPoint.system);
            });
        scope.on(tempo, TempoEvent::TEMPO_CHANGED,
                 [this](const TempoEvent& event) { log(event, event.currentTempo.tempo); });
        scope.on(player, PlayElapseEvent::PLAY_ELAPSE, [this](const PlayElapseEvent& event) {
            log(event, event.adjustedAttackTime);
            stops.push_back(event.adjustedAttackTime);
        });
    }

    /// What has been sent since the last call, including one tick that comes after `delay`.
    std::vector<std::string> tickAfter(Millis delay)
    {
        // Stalling passes the time without a tick in between, so the player wakes once, late, as
        // after a busy frame.
        clock.stall(delay);
        clock.advance(0ms);
        // The log is emptied here, so each call answers just for the time since the one before.
        return std::exchange(events, {});
    }

    void expectToPlayThroughInOrder()
    {
        // The bound is an hour of the manual clock, so a take that does not end fails the test.
        ASSERT_TRUE(clock.advanceUntil([&] { return !player.isPlaying(); }, 1h));
        EXPECT_THAT(events.back(), StartsWith("playComplete"));
        EXPECT_TRUE(std::ranges::is_sorted(stops));
    }

    std::vector<std::string> events;
    std::vector<int> stops;

private:
    void log(const Event& event, double value, const char* remark = "")
    {
        events.push_back(std::string(event.type) + ' ' + numberText(value) + remark);
    }
};

TEST_F(PlayClock, StopsOnAttacksAndBeatsAndClicksOnBeats)
{
    // The hidden rest takes up time but is no attack, so the stop at 2400 has no chord slice and
    // is there for the beat alone.
    const std::string hiddenRest = "<note print-object='no'><rest/><duration>2</duration></note>";
    render(solo({note("C4", 8) + note("C4", 1) + note("C4", 3) + rest(),
                 tag("attributes", meter(6, 8)) + hiddenRest + note("C4", 10), note("C4", 2)}));
    std::vector<std::pair<double, bool>> map;
    for (const auto& [key, stop] : player.cursorPositionMap()->entries())
        map.emplace_back(key, stop.chordSlice);
    // At 150 ms a division, the attack at division 9 gives 1350. A beat is 600 ms whatever its
    // unit, so the 6/8 measure has one for each eighth, two divisions that last 300 ms each.
    EXPECT_EQ(map, (decltype(map){{0, true},
                                  {600, false},
                                  {1200, true},
                                  {1350, true},
                                  {1800, true},
                                  {2400, false},
                                  {3000, true},
                                  {3600, false},
                                  {4200, false},
                                  {4800, false},
                                  {5400, false},
                                  {6000, true}}));

    std::vector<int> major;
    for (const MetronomeClick& click : metronome.getBeatMap())
        if (click.type == MetronomeBeatType::MAJOR_CLICK)
            major.push_back(click.position);
    // Of the twelve stops, 1350 alone falls off the beat and has no click. Measure 2 is stressed
    // at its first and fourth eighths, 2400 and 2400 + 3 * 600 = 4200.
    EXPECT_THAT(metronome.getBeatMap(), SizeIs(11));
    EXPECT_THAT(major, ElementsAre(0, 2400, 4200, 6000));
}

/// While it lasts, each slice of mapping maps a single measure, as if each took all the time a slice has.
struct MeasureBySlice {
    MeasureBySlice() : usual(std::exchange(PlayPlugin::MappingSlice, 0ms)) {}
    // Restoring in the destructor puts the shared value back however the scope is left.
    ~MeasureBySlice() { PlayPlugin::MappingSlice = usual; }
    Millis usual;
};

TEST_F(PlayClock, ALongScoreIsMappedInSlicesThatGiveTheSameStopsAndClicks)
{
    const auto mapOf = [&] {
        std::vector<std::pair<double, double>> map;
        for (const auto& [key, stop] : player.cursorPositionMap()->entries())
            map.emplace_back(key, stop.x);
        return std::pair(map, metronome.getBeatMap().size());
    };
    render(solo(quarters(6)));
    const auto atOnce = mapOf();
    int ready = 0;
    scope.on(player, PlayEvent::PLAY_READY, [&] { ++ready; });
    {
        const MeasureBySlice slices;
        render(solo(quarters(6)));
        EXPECT_TRUE(player.isMapping());
        // The map is withheld until it is whole, and the ready event comes only then.
        EXPECT_EQ(player.cursorPositionMap(), nullptr);
        EXPECT_EQ(ready, 0);
        clock.advance(0ms);
        EXPECT_FALSE(player.isMapping());
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(mapOf(), atOnce);

        render(solo(quarters(6)));
        // Preparing to play maps the measures that are left at once and sends the ready event
        // without any time passing.
        player.prepareForPlay();
        EXPECT_FALSE(player.isMapping()) << "a take that starts now needs every stop";
        EXPECT_EQ(ready, 2);
        EXPECT_EQ(mapOf(), atOnce);
    }
}

TEST_F(PlayClock, ALongScoreIsIndexedInSlicesThatGiveTheSameAnswers)
{
    std::vector<std::string> measures = quarters(40);
    // The 6/8 measure makes the measures unequal in beats, so a slice that lost the meter would
    // change the later answers.
    measures[3] = tag("attributes", meter(6, 8)) + note("C4", 6) + note("D4", 6);
    const auto answers = [&] {
        std::vector<double> found;
        for (double id = 1; id <= 40; ++id)
            found.push_back(helper.getNumBeatsBetweenPoints({1, 0}, {id, 0}, true));
        found.push_back(helper.getNextMeasureById(5)->id);
        found.push_back(helper.isLastMeasure(40));
        return found;
    };
    engravo.setScore(read(solo(measures)));
    EXPECT_FALSE(helper.isIndexing());
    const auto atOnce = answers();

    // Each slice indexes a single measure, as if each took all the time a slice has.
    const Millis usual = std::exchange(PluginHelper::IndexingSlice, 0ms);
    engravo.setScore(read(solo(measures)));
    clock.advance(0ms);
    EXPECT_TRUE(helper.isIndexing());
    EXPECT_TRUE(clock.advanceUntil([&] { return !helper.isIndexing(); }));
    EXPECT_EQ(answers(), atOnce);

    engravo.setScore(read(solo(measures)));
    EXPECT_TRUE(helper.isIndexing());
    // The questions come while most measures are still waiting.
    EXPECT_EQ(answers(), atOnce) << "a question indexes the rest at once";
    EXPECT_FALSE(helper.isIndexing());

    engravo.setScore(read(solo(measures)));
    // Measure 3 exists only in the replaced score, so finding it later would mean that the old
    // indexing ran on.
    engravo.setScore(read(solo(quarters(2))));
    clock.advance(0ms);
    EXPECT_FALSE(helper.isIndexing()) << "a new score stops the indexing of the last";
    EXPECT_TRUE(helper.hasMeasureById(2));
    EXPECT_FALSE(helper.hasMeasureById(3));
    PluginHelper::IndexingSlice = usual;
}

TEST_F(PlayClock, FollowsTheWallClockThroughASelection)
{
    render(solo(quarters(4)));
    selection.setDivisionSelection({2, 0}, {3, 12});
    // The offset counts from the start of the selection: 2400 + 500 = 2900. The second call does
    // nothing, as a take is already running.
    player.play(500);
    player.play();
    EXPECT_THAT(tickAfter(100ms), ElementsAre("playStart 2900", "playStarted 2900", "playTick 3000", "tempoChanged 100",
                                              "playElapse 2400"));
    // The late tick passes the stops at 3000 and 3600 as well, but only the latest one, 4200, is
    // reported.
    EXPECT_THAT(tickAfter(1300ms), ElementsAre("playTick 4300", "playElapse 4200"));
    EXPECT_EQ(player.previousChordSliceKey(), 3600);

    player.pause();
    player.stop(true);
    player.play();
    // The take starts again at 2400, not at the paused place, and 4200 ms later it is at the end
    // of the selection, 4800 + 12 * 150 = 6600.
    EXPECT_THAT(tickAfter(4200ms),
                ElementsAre("playCanceled 4300 paused", "playStart 2400", "playStarted 2400", "playComplete 6600"));
    EXPECT_THAT(tickAfter(1s), IsEmpty());
}

TEST_F(PlayClock, DoesNothingUntilAScoreIsRendered)
{
    player.play();
    engravo.setScore(read(solo(quarters(1))));
    player.prepareForPlay();
    player.play();
    EXPECT_THAT(tickAfter(1s), IsEmpty());
}

TEST_F(PlayClock, MakesTheNeighboursItIsNotGiven)
{
    PlayPlugin alone(engravo, helper);
    render(solo({note("C4", 16)}));
    alone.play();
    EXPECT_EQ(alone.adjustedEndTimeMillis(), 2400);
}

TEST_F(PlayClock, AListenerMayStartTheNextTake)
{
    render(solo(quarters(1)));
    for (const auto type : {PlayEvent::PLAY_COMPLETE, PlayEvent::PLAY_CANCELED})
        scope.on(player, type, [&] {
            // The old take still counts as playing inside the handler, so it must be stopped
            // before play() can start another. Stopping with false sends no cancel event, which
            // would call this handler again.
            EXPECT_TRUE(player.isPlaying());
            player.stop(false);
            player.play();
        });
    player.play();
    // The late tick reports 3000, the time reached, not the end of the score at 2400. The new take
    // has only announced its start and begins ticking later.
    EXPECT_THAT(tickAfter(3s), ElementsAre("playStart 0", "playStarted 0", "playComplete 3000", "playStart 0"));
    player.stop(true);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_THAT(tickAfter(20ms), Contains("playTick 20"));
}

TEST_F(PlayClock, ReportsEveryStopOnceEvenAtFractionalKeys)
{
    render(solo({note("C4", 1) + note("D4", 1) + note("E4", 1) + note("F4", 5)}, TREBLE, 16));
    // The lead-in of 200 ms puts the first stop ahead of the take's start. Sixteen divisions to a
    // quarter last 37.5 ms each, so the stops lie at 0, 37.5, 75 and 112.5 and are reported
    // without their fractions.
    player.play(-200);
    expectToPlayThroughInOrder();
    EXPECT_THAT(stops, ElementsAre(0, 37, 75, 112));
}

TEST_F(PlayClock, ReportsNoStopWhereNoneIsLeft)
{
    render(solo(quarters(1)));
    selection.setDivisionSelection({1, 13}, {1, 16});
    player.play();
    // The last attack has no following slice, so its span runs to the end of the score.
    EXPECT_THAT(*player.getChordMillisBounds(2000), FieldsAre(&slice(1, 12), 1800, nullptr, 2400));
    expectToPlayThroughInOrder();

    selection.resetSelection();
    render(solo({"<note print-object='no'><grace/><rest/></note>"}));
    player.play(-100);
    expectToPlayThroughInOrder();
    // The list is not emptied between the two takes, so neither may report a stop.
    EXPECT_THAT(stops, IsEmpty());
    EXPECT_TRUE(std::isfinite(player.getSystemViewPointForMillis(0).x));
}

TEST_F(PlayClock, TheCursorGlidesToTheNextAttackOrTheEndOfTheLine)
{
    render(solo({note("C4", 8) + note("D4", 8), NEW_SYSTEM + note("E4", 16)}));
    const double lineEnd = engravo.locator().getStateByMeasureSlice(helper.getMeasureById(1)).getRight(true);
    // A time before the music stays on the first attack.
    EXPECT_DOUBLE_EQ(player.getSystemViewPointForMillis(-50).x, pointAt(1, 0).x);
    EXPECT_DOUBLE_EQ(player.getSystemViewPointForMillis(600).x, (pointAt(1, 0).x + pointAt(1, 8).x) / 2);
    // The next attack is on another system, so the cursor heads for the right edge of the measure:
    // 1800 is halfway from 1200 to 2400.
    EXPECT_DOUBLE_EQ(player.getSystemViewPointForMillis(1800).x, (pointAt(1, 8).x + lineEnd) / 2);
    EXPECT_EQ(player.getSystemViewPointForMillis(2400).system, pointAt(2, 0).system);
}

TEST_F(PlayClock, PlaysOnWhileTheScoreIsRenderedAgain)
{
    const std::string text = pianoPiece(2);
    render(text);
    const std::weak_ptr first = engravo.score();
    player.play();
    clock.advance(1s);

    const auto second = read(text);
    engravo.setScore(second);
    clock.advance(1s);
    // Setting a score does not render it, so the one on display and being played must stay alive
    // until the new render replaces it.
    EXPECT_FALSE(first.expired());
    render(second);
    EXPECT_TRUE(first.expired());

    expectToPlayThroughInOrder();
    // The count spans both renders, so a stop lost or repeated at the change would show.
    EXPECT_THAT(stops, SizeIs(16));
}

TEST_F(PlayClock, PlaysEveryRealScoreThrough)
{
    const auto files = realScores();
    if (files.empty())
        GTEST_SKIP() << "VELMORA_SCORES names no scores";
    tempo.tempoFactor = 4;
    std::size_t numPlayed = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        try {
            // This lasts only to the end of the try block, so it does not cover errors raised
            // while playing.
            const ExpectedErrors signsThatCannotBeDrawn;
            render(contentsOf(file));
        } catch (const std::runtime_error&) {
            continue;
        }
        stops.clear();
        player.play();
        expectToPlayThroughInOrder();
        EXPECT_THAT(stops, Not(IsEmpty()));
        ++numPlayed;
    }
    std::cout << numPlayed << " of " << files.size() << " scores played\n";
    // Scores that fail to render are passed over above, so this keeps the test from passing when
    // all of them fail.
    EXPECT_GT(numPlayed, 0U);
}

} // namespace
} // namespace velmora::notation
