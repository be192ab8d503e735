/*
 * Compares SystemClock with the standard system clock in milliseconds since the epoch, within an
 * hour.
 */
#include "platform/device/SystemClock.h"

namespace velmora {
namespace {

TEST(SystemClock, CountsMillisecondsSinceTheEpoch)
{
    const Millis sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    EXPECT_NEAR(SystemClock().now(), sinceEpoch.count(), Millis(1h).count());
}

} // namespace
} // namespace velmora
