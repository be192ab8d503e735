/*
 * Settles promises by hand through a Deferred and follows values, failures and cancelling along
 * chains of steps. The results are read directly after settling, without an event loop.
 */
#include "platform/core/Promise.h"

#include "platform/core/Scope.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(Promise, ChainsValuesAndPromisesAndSettlesOnce)
{
    const Deferred<int> first;
    const Deferred<std::string> second;
    const auto length = first.promise()
                            .then([](int value) { return value + 1; })
                            .then([&](int value) {
                                EXPECT_EQ(value, 2);
                                return second.promise();
                            })
                            .then([](const std::string& text) { return text.size(); });
    first.resolve(1);
    // The first call settled the promise, so this value and the late failure change nothing.
    first.resolve(7);
    first.reject(std::runtime_error("late"));
    // The chain has turned 1 into 2 and now waits for the promise that its second step returned.
    // That promise's text, not the promise itself, goes on to the last step.
    EXPECT_TRUE(length.isPending());
    second.resolve("four");
    EXPECT_EQ(length.value(), 4u);
}

TEST(Promise, AThrowRejectsUntilOtherwiseRecovers)
{
    int cleanUps = 0;
    // The throw skips the next step, passes through the first clean-up and reaches otherwise,
    // whose 5 makes the chain succeed again. The second clean-up therefore runs after a success,
    // and neither changes the result.
    const auto recovered = Promise<>::resolved()
                               .then([]() -> int { throw std::out_of_range("too far"); })
                               .then([](int) { return -1; })
                               .always([&] { ++cleanUps; })
                               .otherwise([](const Failure& failure) {
                                   EXPECT_TRUE(failure.as<std::logic_error>());
                                   EXPECT_FALSE(failure.as<Cancelled>());
                                   EXPECT_EQ(failure.message(), "too far");
                                   return 5;
                               })
                               .always([&] { ++cleanUps; });
    EXPECT_EQ(recovered.value(), 5);
    EXPECT_EQ(cleanUps, 2);
}

TEST(Promise, CancellingTheEndOfAChainStopsTheWorkInProgress)
{
    const Deferred<int> work;
    bool stopped = false;
    work.onCancel([&] {
        stopped = true;
        // The work answers the cancelling with an error of its own, but its promise still ends as
        // Cancelled.
        work.reject(std::runtime_error("aborted"));
    });
    const auto end = Promise<>::resolved().then([&] { return work.promise(); }).then([] { FAIL(); });
    // The end of the chain is waiting for the promise of the work, so cancelling it reaches the
    // work's handler.
    end.cancel();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(end.failure()->as<Cancelled>());
    EXPECT_TRUE(work.promise().failure()->as<Cancelled>());
}

TEST(Promise, AScopeDropsLateRepliesAndReportsUnhandledFailures)
{
    const Deferred<int> late;
    {
        Scope scope;
        scope.then(late.promise(), [] { FAIL(); });
    }
    // The scope has ended by now, so the reply must not reach the callback, which would fail the
    // test.
    late.resolve(1);

    const ExpectedErrors errors;
    Scope scope;
    // No handler for failures is given, so the scope reports the error itself and the collector
    // above receives it.
    scope.then(Promise<int>::rejected(std::runtime_error("no answer")), [] { FAIL(); });
    EXPECT_THAT(errors.messages(), testing::ElementsAre("no answer"));
}

} // namespace
} // namespace velmora
