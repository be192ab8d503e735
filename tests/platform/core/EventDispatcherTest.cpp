/*
 * Checks whom a dispatcher calls and in what order, also when listeners throw or change the
 * dispatcher while it is at work. The listeners leave letters, numbers or a count behind, and the
 * final comparison shows who ran.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Scope.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace velmora {
namespace {

struct Knock : Event {
    static constexpr EventType<Knock> KNOCK{"knock"};
    int depth = 0;
};

// Has the same event name as Knock but another class, which separates matching by name from
// matching by class.
struct Namesake : Event {
    static constexpr EventType<Namesake> KNOCK{"knock"};
};

TEST(EventDispatcher, DeliversByPriorityThenOrderAndByClass)
{
    EventDispatcher door;
    Scope scope;
    std::string heard;
    scope.on(door, Knock::KNOCK, [&] { heard += 'a'; });
    scope.onAnyClass(door, "knock", [&](const Event& event) { heard += event.is(Knock::KNOCK) ? 'b' : 'B'; });
    scope.on(
        door, Knock::KNOCK, [&] { heard += 'c'; }, 1);

    door.dispatch(Knock::KNOCK);
    door.dispatch(Namesake::KNOCK);
    // The first dispatch calls c for its higher priority, then a and b in the order they were
    // added. The second shares just the name, so the listener for any class alone answers, with B.
    EXPECT_EQ(heard, "cabB");
}

TEST(EventDispatcher, ListenersMayChangeEverythingDuringADispatch)
{
    auto door = std::make_unique<EventDispatcher>();
    Scope scope;
    Connection dropped;
    std::string heard;
    scope.on(*door, Knock::KNOCK, [&](const Knock& knock) {
        heard += std::to_string(knock.depth);
        if (knock.depth == 0) {
            // This listener is next in line in the running dispatch, so it must be skipped from
            // here on.
            dropped.end();
            scope.on(*door, Knock::KNOCK, [&] { heard += " newcomer"; });
            door->dispatch(Knock::KNOCK, {.depth = 1});
        } else if (knock.depth == 2) {
            door.reset();
        }
    });
    dropped = door->listen(Knock::KNOCK, [] { FAIL(); });

    door->dispatch(Knock::KNOCK);
    door->dispatch(Knock::KNOCK, {.depth = 2});
    // The newcomer hears the nested dispatch, which starts after it was added, but not the outer
    // one already under way. At depth 2 the first listener destroys the dispatcher, and the
    // newcomer is not called any more.
    EXPECT_EQ(heard, "01 newcomer2");
}

TEST(EventDispatcher, AThrowingListenerIsReportedAndTheOthersStillRun)
{
    EventDispatcher door;
    Scope scope;
    int heard = 0;
    scope.on(door, Knock::KNOCK, [] { throw std::runtime_error("nobody home"); });
    scope.on(door, Knock::KNOCK, [&] { ++heard; });

    EXPECT_NONFATAL_FAILURE(door.dispatch(Knock::KNOCK), "nobody home");
    const ExpectedErrors errors;
    door.dispatch(Knock::KNOCK);
    EXPECT_THAT(errors.messages(), testing::ElementsAre("nobody home"));
    EXPECT_EQ(heard, 2);
}

} // namespace
} // namespace velmora
