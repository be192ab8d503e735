/*
 * Checks that guarded work turns a thrown error into a report, which fails the test unless an
 * ExpectedErrors is there to collect it.
 */
#include "platform/core/Guard.h"

#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <stdexcept>

namespace velmora {
namespace {

void failGuarded()
{
    guarded("a timer", [] { throw std::runtime_error("the timer broke"); });
}

TEST(Guard, AnErrorItCatchesFailsTheTestItHappensIn)
{
    EXPECT_NONFATAL_FAILURE(failGuarded(), "Unexpected error in a timer: the timer broke");
}

TEST(Guard, AnExpectedErrorIsCollectedAndTheWorkReportsThatItStopped)
{
    const ExpectedErrors errors;
    EXPECT_FALSE(guarded("a listener", [] { throw std::logic_error("no score"); }));
    EXPECT_TRUE(guarded("a listener", [] {}));
    // An int carries no message as a std::exception does, so a general text stands in for it.
    guarded("a listener", [] { throw 42; });
    EXPECT_THAT(errors.messages(), testing::ElementsAre("no score", "Unknown error"));
}

} // namespace
} // namespace velmora
