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
    clock.stall(100ms);
    clock.advance(20ms);
    EXPECT_THAT(times, ElementsAre(0, 17, 20, 34, 140, 157));
}

TEST(Clock, ATimerMayEndItselfAndARepeatingZeroCannotStopTime)
{
    ManualClock clock(0);
    auto scope = std::make_unique<Scope>();
    scope->every(0ms, [&] {
        if (clock.now() >= 5)
            scope.reset();
    });
    clock.advance(10ms);
    EXPECT_FALSE(scope);
    EXPECT_EQ(clock.now(), 10);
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
