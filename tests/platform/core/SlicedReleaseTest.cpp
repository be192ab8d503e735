#include "platform/core/SlicedRelease.h"

#include "platform/core/ManualClock.h"

#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using testing::UnorderedElementsAre;

/// Records which values went in which turn of the clock.
struct Recorded {
    Recorded(std::vector<std::vector<int>>& turns, int number) : turns(&turns), number(number) {}
    Recorded(Recorded&& other) noexcept : turns(std::exchange(other.turns, nullptr)), number(other.number) {}
    Recorded& operator=(Recorded&&) = delete;
    ~Recorded()
    {
        if (turns)
            turns->back().push_back(number);
    }

    std::vector<std::vector<int>>* turns;
    int number;
};

std::vector<Recorded> recorded(std::vector<std::vector<int>>& turns, int first, int count)
{
    std::vector<Recorded> values;
    for (int number = first; number < first + count; ++number)
        values.emplace_back(turns, number);
    return values;
}

TEST(SlicedRelease, LetsGoInOrderASliceAtATurnAndTheRestAtOnceWhenItGoes)
{
    ManualClock clock(0);
    std::vector<std::vector<int>> turns(1);
    auto release = std::make_unique<SlicedRelease>();
    // Each call takes 4 ms of a slice of 10: three calls a turn, of 16 values each.
    int calls = 0;
    release->add([&] {
        clock.stall(4ms);
        return ++calls < 5;
    });
    release->addFromBack(recorded(turns, 0, 40));
    release->addFromBack(std::vector<Recorded>{});
    EXPECT_FALSE(release->idle());
    EXPECT_EQ(calls, 0) << "nothing goes before the clock turns";

    turns.emplace_back();
    clock.advance(0ms);
    EXPECT_EQ(calls, 3);
    turns.emplace_back();
    clock.advance(0ms);
    EXPECT_EQ(calls, 5);
    // The values go last first, 16 a call; the clock stalls no more, so the slice now runs to the end.
    EXPECT_EQ(turns[2].size(), 40U);
    EXPECT_EQ(turns[2].front(), 39);
    EXPECT_EQ(turns[2].back(), 0);
    EXPECT_TRUE(release->idle());

    turns.assign(1, {});
    release->addFromBack(recorded(turns, 100, 3));
    release->addFromBack(recorded(turns, 200, 2));
    release.reset();
    EXPECT_THAT(turns[0], UnorderedElementsAre(100, 101, 102, 200, 201)) << "what is left goes at once";
}

} // namespace
} // namespace velmora
