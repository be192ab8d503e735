/*
 * Runs work through inBackground and checks which thread does it, where its outcome is heard, and
 * that a destroyed Scope silences its listener.
 */
#include "platform/device/Background.h"

#include "platform/core/Scope.h"
#include "support/Eventually.h"

#include <QThread>

#include <optional>

namespace velmora {
namespace {

TEST(Background, WorkRunsOffTheWindowThreadAndItsOutcomeComesBackOnIt)
{
    QThread* const window = QThread::currentThread();
    const auto value = inBackground([] { return QThread::currentThread(); });
    const auto failure = inBackground([]() -> int { throw std::runtime_error("unreadable"); });
    QThread* heardOn = nullptr;
    Scope scope;
    scope.then(value, [&](QThread*) { heardOn = QThread::currentThread(); });

    EXPECT_NE(awaited(value), window);
    EXPECT_EQ(heardOn, window);
    EXPECT_TRUE(eventually([&] { return !failure.isPending(); }));
    EXPECT_EQ(failure.failure()->message(), "unreadable");
}

TEST(Background, AnOwnerThatIsGoneHearsNothing)
{
    std::atomic<bool> release = false;
    // The work spins on a local flag held by reference, so the test has to await it before
    // returning.
    const auto late = inBackground([&] {
        while (!release)
            QThread::yieldCurrentThread();
        return 1;
    });
    bool heard = false;
    {
        Scope owner;
        owner.then(late, [&] { heard = true; });
    }
    // Released after the owner has gone, so the outcome can't arrive while it still listens.
    release = true;
    awaited(late);
    EXPECT_FALSE(heard);
}

} // namespace
} // namespace velmora
