/*
 * Runs timers, repeated work and time slices on a clock moved by hand, and at the end on the real
 * event loop. Here advance moves the time and runs what falls due on the way, while stall lets
 * time pass without running timers, as slow work does.
 */
#include "platform/core/ManualClock.h"
#include "platform/core/Scope.h"

#include <QEventLoop>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(Clock, TimersRunAtTheirTimesAndZeroReallyDefers)
{
    ManualClock clock(0);
    Scope scope;
    std::vector<double> times;
    const auto note = [&] { times.push_back(clock.now()); };
    scope.every(17ms, note);
    scope.after(20ms, note);
    scope.after(0ms, note);
    EXPECT_TRUE(times.empty());

    clock.advance(40ms);
    // The first advance runs the timers at 0, 17, 20 and 34. The repeat due at 51 is missed during
    // the stall and comes once, at 140. The next is counted from there, at 157, and 174 lies
    // beyond the end at 160.
    clock.stall(100ms);
    clock.advance(20ms);
    EXPECT_THAT(times, ElementsAre(0, 17, 20, 34, 140, 157));
}

TEST(Clock, ATimerMayEndItselfAndARepeatingZeroCannotStopTime)
{
    ManualClock clock(0);
    auto scope = std::make_unique<Scope>();
    scope->every(0ms, [&] {
        // The callback destroys the scope that holds its own timer. It gets there because a repeat
        // of 0 ms still lets the time move on to 5.
        if (clock.now() >= 5)
            scope.reset();
    });
    clock.advance(10ms);
    EXPECT_FALSE(scope);
    EXPECT_EQ(clock.now(), 10);
}

TEST(Clock, WorkEachTurnGoesOnUntilItIsDoneOrEnded)
{
    ManualClock clock(0);
    int turns = 0;
    Connection untilDone = clock.eachTurn([&] { return ++turns < 3; });
    int ended = 0;
    Connection untilEnded = clock.eachTurn([&] { return ++ended > 0; });
    EXPECT_EQ(turns, 0) << "the first turn comes with the clock";
    clock.advance(0ms);
    // Returning false ends the work: turns 1 and 2 ask for another and turn 3 does not. One
    // advance of 0 ms is enough for all three.
    EXPECT_EQ(turns, 3);
    EXPECT_FALSE(untilDone.isActive());

    EXPECT_GT(ended, 0);
    untilEnded.end();
    const int before = ended;
    clock.advance(10ms);
    EXPECT_EQ(ended, before);
}

TEST(Clock, WorkInSlicesSharesOneSliceATurnAndAlwaysTakesAStep)
{
    ManualClock clock(0);
    Scope scope;
    // Each step takes 10 ms.
    std::vector<std::string> steps;
    const auto slices = [&](char job, Millis slice) {
        scope.every(0ms, [&, job, slice] {
            clock.stepFor(slice, [&, job] {
                steps.back() += job;
                clock.stall(10ms);
                return true;
            });
        });
    };
    slices('a', 30ms);
    slices('b', 30ms);
    slices('c', 10ms);
    for (int turn = 0; turn < 2; ++turn) {
        steps.emplace_back();
        clock.advance(0ms);
    }
    // Job a spends the 30 ms of the turn in three steps. Nothing is left for b and c, yet each
    // takes its one step.
    EXPECT_THAT(steps, ElementsAre("aaabc", "aaabc"));

    // Outside the timers' turn only its own time counts.
    steps.assign(1, "");
    clock.stepFor(50ms, [&] {
        steps.back() += 'd';
        clock.stall(10ms);
        return steps.back().size() < 9;
    });
    // Five steps of 10 ms use up the 50 ms before the limit of nine letters is reached.
    EXPECT_EQ(steps.back(), "ddddd");
}

TEST(Clock, TheSystemClockRunsTimersFromTheEventLoop)
{
    QEventLoop loop;
    Scope scope;
    std::string order;
    scope.after(2ms, [&] {
        order += 'b';
        scope.nextFrame([&] { loop.quit(); });
    });
    scope.after(0ms, [&] { order += 'a'; });
    loop.exec();
    EXPECT_THAT(order, testing::UnorderedElementsAre('a', 'b'));
}

} // namespace
} // namespace velmora
