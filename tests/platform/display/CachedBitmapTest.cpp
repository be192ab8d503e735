/*
 * Compares a bitmap kept through a series of changes with one painted afresh after each change.
 * refresh returns true after a change and false when nothing has changed, and the two images must
 * be equal.
 */
#include "platform/display/CachedBitmap.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CachedBitmap, APartialRepaintGivesThePictureOfAWholeOne)
{
    const auto square = [](double x, double side) {
        const auto node = std::make_shared<DisplayNode>();
        // Half transparent, so an area painted twice over would come out darker than in a fresh
        // picture.
        node->graphics().setFill(QColor(0, 0, 0, 128));
        node->graphics().drawRect({x, 0, side, side});
        return node;
    };
    const auto root = square(0, 100);
    DisplayNode& group = root->addChild(square(10, 40));
    DisplayNode& leaf = group.addChild(square(20, 10));
    CachedBitmap cached(*root);
    ASSERT_TRUE(cached.refresh(2));
    EXPECT_FALSE(cached.refresh(2));

    // The changes add up, so their order matters: leaf is cleared before its group is removed, and
    // the last square reaches beyond the root's own 100 units.
    const std::function<void()> changes[] = {[&] { leaf.setTint(0xFF0000); }, [&] { leaf.setX(50); },
                                             [&] {
                                                 leaf.graphics().clear();
                                                 root->addChild(square(0, 5));
                                             },
                                             [&] { group.removeFromParent(); },
                                             [&] { root->addChild(square(150, 10)); }};
    for (const auto& change : changes) {
        change();
        CachedBitmap fresh(*root);
        fresh.refresh(2);
        EXPECT_TRUE(cached.refresh(2));
        EXPECT_EQ(cached.image(), fresh.image()) << "change " << &change - changes;
    }
}

} // namespace
} // namespace velmora
