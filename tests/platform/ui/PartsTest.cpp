/*
 * Checks three interface parts without a real window: which selections in an option list count as
 * changes, how an effect runs on a manual clock, and which surface a root view offers for a given
 * window size.
 */
#include "platform/ui/Parts.h"

#include "platform/core/ManualClock.h"
#include "platform/ui/Effect.h"
#include "platform/ui/RootView.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(OptionList, OnlyTheLearnersChoiceOfAnotherOptionIsAChange)
{
    OptionList list(nullptr, {"a", "b", "c"});
    Scope scope;
    std::vector<int> changes;
    scope.on(list, PartEvent::CHANGE, [&] { changes.push_back(list.selectedIndex()); });
    EXPECT_EQ(list.selectedLabel(), "a");

    list.setSelectedIndex(1);
    // Option 1 is already selected, the first 2 is a change, the second is not, and 7 lies beyond
    // the three options. Hence the single entry expected.
    for (const int index : {1, 2, 2, 7})
        list.choose(index);
    list.setEnabled(false);
    list.choose(0);
    EXPECT_THAT(changes, testing::ElementsAre(2));

    list.setRequireSelection(false);
    list.setSelectedIndex(List::NO_SELECTION);
    EXPECT_EQ(list.selectedIndex(), List::NO_SELECTION);
    list.setRequireSelection(true);
    EXPECT_EQ(list.selectedIndex(), 0);
}

TEST(Effect, WaitsThenEasesToItsTargetAndEndsOnce)
{
    ManualClock clock;
    // The 200 ms of easing follow a 100 ms wait: the value is halfway at 201 ms and at its target
    // by 301 ms.
    Effect fade(nullptr, 1, 200ms, 100ms);
    Scope scope;
    int ends = 0;
    scope.on(fade, EffectEvent::END, [&] { ++ends; });

    fade.playTo(0);
    clock.advance(100ms);
    EXPECT_EQ(fade.value(), 1);
    clock.advance(101ms);
    EXPECT_NEAR(fade.value(), 0.5, 1e-6);
    clock.advance(100ms);
    EXPECT_EQ(fade.value(), 0);
    EXPECT_FALSE(fade.isPlaying());
    EXPECT_EQ(ends, 1);
}

TEST(RootView, NeverOffersLessThanTheDesignSurface)
{
    // The surface keeps the window's proportions. 400 × 800 is doubled because an upright window
    // needs 800 across, and 640 × 640 because its longer side must reach 1280.
    const std::pair<QSizeF, QSizeF> cases[] = {
        {{2560, 1600}, {1280, 800}}, {{1600, 800}, {1600, 800}}, {{400, 800}, {800, 1600}}, {{640, 640}, {1280, 1280}}};
    for (const auto& [window, surface] : cases) {
        RootView root;
        root.fitTo(window.width(), window.height());
        EXPECT_EQ(root.size(), surface);
    }
}

} // namespace
} // namespace velmora
