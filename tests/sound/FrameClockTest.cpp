#include "sound/devices/FrameClock.h"

#include <gtest/gtest.h>

namespace velmora::sound {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t BLOCK = 128;

Moment::duration durationOf(std::int64_t frames)
{
    return std::chrono::round<Moment::duration>(FrameDuration(frames));
}

/// Within a microsecond, as frames do not fall on whole nanoseconds.
testing::AssertionResult near(Moment found, Moment expected, Moment::duration tolerance = 1us)
{
    if (std::chrono::abs(found - expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::chrono::duration<double, std::micro>(found - expected).count()
                                       << " us off";
}

TEST(FrameClock, KeepsTheDevicesSteadyPaceThroughLateAsksAndTakesUpANewOne)
{
    const Moment start = std::chrono::steady_clock::now();
    FrameClock clock;
    EXPECT_FALSE(clock.momentOf(0));

    // Asks come up to 3 ms late, but every so often on time.
    std::int64_t frame = 0;
    for (int block = 0; block < 2000; ++block, frame += BLOCK) {
        clock.observe(start + durationOf(frame) + (block % 7 == 0 ? 0us : 3ms - 20us * (block % 50)), frame);
        ASSERT_TRUE(near(*clock.momentOf(frame + 5), start + durationOf(frame + 5))) << block;
    }

    // The device skipped a tenth of a second, and keeps the new pace from the next ask.
    const Moment resumed = start + durationOf(frame) + 100ms;
    clock.observe(resumed, frame);
    EXPECT_TRUE(near(*clock.momentOf(frame), resumed));

    // A device clock a little slower than the computer's is followed within two seconds.
    const double slower = 1.0001;
    const Moment drifting = resumed - durationOf(frame);
    for (int block = 0; block < 1400; ++block, frame += BLOCK)
        clock.observe(drifting + std::chrono::round<Moment::duration>(durationOf(frame) * slower), frame);
    const Moment expected = drifting + std::chrono::round<Moment::duration>(durationOf(frame) * slower);
    EXPECT_TRUE(near(*clock.momentOf(frame), expected, 300us));
}

} // namespace
} // namespace velmora::sound
