/*
 * Checks that work given to inBackground runs on another thread while a WorkerThreads object
 * exists, and at the clock's next turn in the test that has a ManualClock instead. The first test
 * runs an event loop, in which outcomes come back to the thread that asked. A Scope ties listeners
 * to an owner.
 */
#include "platform/device/WorkerThreads.h"

#include "platform/core/ManualClock.h"
#include "platform/core/Scope.h"
#include "support/Eventually.h"

#include <QEventLoop>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace velmora {
namespace {

TEST(WorkerThreads, WorkRunsOffTheUIThreadAndItsOutcomeComesBackOnIt)
{
    const WorkerThreads threads;
    QEventLoop loop;
    Scope scope;
    const std::thread::id ui = std::this_thread::get_id();
    std::thread::id worker;
    std::vector<std::string> outcomes;
    // Both outcomes pass through here, in either order; the second ends the loop.
    const auto heard = [&](std::string outcome) {
        EXPECT_EQ(std::this_thread::get_id(), ui);
        outcomes.push_back(std::move(outcome));
        if (outcomes.size() == 2)
            loop.quit();
    };
    scope.then(inBackground([&] {
                   worker = std::this_thread::get_id();
                   return 42;
               }),
               [&](int value) { heard(std::to_string(value)); });
    scope.then(
        inBackground([]() -> int { throw std::runtime_error("unreadable"); }), [&](int) { heard("?"); },
        [&](const Failure& failure) { heard(failure.message()); });
    loop.exec();
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("42", "unreadable"));
    EXPECT_NE(worker, ui);
}

TEST(WorkerThreads, AnOwnerThatIsGoneHearsNothing)
{
    const WorkerThreads threads;
    std::atomic<bool> release = false;
    const auto late = inBackground([&] {
        while (!release)
            std::this_thread::yield();
        return 1;
    });
    bool heard = false;
    {
        Scope owner;
        owner.then(late, [&] { heard = true; });
    }
    // The work can't finish before this, by which time owner is gone.
    release = true;
    awaited(late);
    EXPECT_FALSE(heard);
}

TEST(Background, WithoutThreadsWorkRunsAtTheClocksNextTurn)
{
    ManualClock clock;
    std::string order;
    Scope scope;
    scope.then(inBackground([&] { order += "work "; }), [&] { order += "outcome"; });
    // Written before the work, which waits for the turn even though the clock then advances by 0
    // ms.
    order += "asked ";
    clock.advance(0ms);
    EXPECT_EQ(order, "asked work outcome");
}

} // namespace
} // namespace velmora
