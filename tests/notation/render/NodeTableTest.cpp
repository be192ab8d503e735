/*
 * Fills two containers with thousands of entries and keeps the addresses they hand out: a table
 * that finds a value by the address of a node, and a store that builds values in place. Comparing
 * those addresses, or reading through them, after the growth shows whether a value has moved. The
 * values of the second test also log their own destruction, so one vector tells when, how often
 * and in what order they go.
 */
#include "notation/render/NodeTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace velmora::notation {

namespace {

struct Node {
    int number = 0;
};

struct Value {
    explicit Value(int number) : number(number) {}
    int number;
};

TEST(NodeTable, FindsEveryValueAtItsFirstAddressWhileItGrows)
{
    // Nodes side by side and nodes far apart at one stride: the layouts of a generated score.
    for (const std::size_t stride : {1, 7, 64, 4096}) {
        const std::size_t count = 5000;
        // At stride 64 the vector holds 320,000 nodes, of which every 64th becomes a key. It is
        // not resized afterwards, so the addresses used as keys stay valid.
        std::vector<Node> nodes(count * stride);
        NodeTable<Node, Value> table;
        std::vector<const Value*> made;
        for (std::size_t i = 0; i < count; ++i) {
            made.push_back(&table.obtain(nodes[i * stride], static_cast<int>(i)));
            // A second request for the same node must return the value already made; its -1 would
            // show up in the number check below.
            EXPECT_EQ(&table.obtain(nodes[i * stride], -1), made.back());
        }
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(table.find(nodes[i * stride]), made[i]) << "stride " << stride << ", node " << i;
            EXPECT_EQ(made[i]->number, static_cast<int>(i));
        }
        // At stride 1 the second node is itself a key, so the check needs a wider stride.
        if (stride > 1) {
            EXPECT_EQ(table.find(nodes[1]), nullptr);
        }
        const Node stranger;
        EXPECT_EQ(table.find(stranger), nullptr);
        const NodeTable<Node, Value> empty;
        EXPECT_EQ(empty.find(stranger), nullptr);
    }
}

TEST(ValueBlocks, KeepEveryValueInPlaceAndDestroyItOnceInTheOrderMade)
{
    struct Recorded {
        Recorded(std::vector<int>& log, int number) : log(log), number(number)
        {
            // An object whose constructor throws is not destroyed, so the refused -1 must not turn
            // up in the log.
            if (number < 0)
                throw std::runtime_error("refused");
        }
        ~Recorded() { log.push_back(number); }

        std::vector<int>& log;
        int number;
        // Large, so that the values fill many blocks.
        char payload[200] = {};
    };

    const int count = 1000;
    // Declared before the stores, because their values still write to it while they are being
    // destroyed.
    std::vector<int> destroyed;
    {
        ValueBlocks<Recorded> values;
        std::vector<const Recorded*> made;
        for (int number = 0; number < count; ++number) {
            // The failure comes after 500 values. It must not be counted or leave a gap, which the
            // size, the numbers and the order of destruction then confirm.
            if (number == count / 2) {
                EXPECT_THROW(values.emplace_back(destroyed, -1), std::runtime_error);
            }
            made.push_back(&values.emplace_back(destroyed, number));
        }
        EXPECT_EQ(values.size(), static_cast<std::size_t>(count));
        for (int number = 0; number < count; ++number) {
            ASSERT_EQ(made[static_cast<std::size_t>(number)]->number, number);
        }
        EXPECT_TRUE(destroyed.empty());
    }
    std::vector<int> inOrder(count);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(destroyed, inOrder);

    // Let go of a few at a time, across the ends of blocks, and the rest when the values go.
    destroyed.clear();
    {
        ValueBlocks<Recorded> values;
        for (int number = 0; number < count; ++number)
            values.emplace_back(destroyed, number);
        std::size_t calls = 0;
        // The loop stops after 72 calls with 504 values gone, since 71 calls reach just 497. The
        // remaining 496 fall to the destructor, and the log must still run from 0 to 999.
        while (destroyed.size() < static_cast<std::size_t>(count / 2)) {
            EXPECT_TRUE(values.destroyFirst(7));
            ASSERT_EQ(destroyed.size(), 7 * ++calls);
        }
        EXPECT_EQ(values.size(), count - destroyed.size());
    }
    EXPECT_EQ(destroyed, inOrder);
    ValueBlocks<Recorded> few;
    few.emplace_back(destroyed, 0);
    // Asking for seven when there is one value leaves nothing, which the false result tells.
    // Asking an empty store again is allowed.
    EXPECT_FALSE(few.destroyFirst(7));
    EXPECT_FALSE(few.destroyFirst(7));
    EXPECT_EQ(few.size(), 0U);
}

} // namespace

} // namespace velmora::notation
