/*
 * Checks when blocks taken from an underlying memory resource go back to it, and which nodes draw
 * on them. CountingMemory stands beneath each NodeMemory and keeps the balance. makeNode takes
 * from the memory whose Use is in force; with none, or within an Aside, the counted resources are
 * left alone. The first test lets go of owner and nodes in both orders.
 */
#include "platform/display/NodeMemory.h"

#include "platform/display/DisplayNode.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Hands out heap memory and counts what is still out.
class CountingMemory final : public std::pmr::memory_resource {
public:
    // Bytes given out less bytes given back, 0 when the balance is even.
    std::size_t bytesOut = 0;
    std::size_t blocksOut = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        bytesOut += bytes;
        ++blocksOut;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }

    void do_deallocate(void* pointer, std::size_t bytes, std::size_t alignment) override
    {
        bytesOut -= bytes;
        --blocksOut;
        std::pmr::new_delete_resource()->deallocate(pointer, bytes, alignment);
    }

    // Two counters are never interchangeable: a block must go back to the one that counted it.
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

/// A tree of some thousand nodes, more than one block holds.
std::shared_ptr<DisplayNode> makeTree()
{
    auto root = makeNode<DisplayNode>();
    for (int i = 0; i < 100; ++i) {
        DisplayNode& group = root->emplaceChild();
        // With the root and the groups this makes 1 + 100 + 1000 = 1101 nodes.
        for (int j = 0; j < 10; ++j)
            group.emplaceChild().graphics().drawRect({0, 0, 1, 1});
    }
    return root;
}

TEST(NodeMemory, LastsUntilTheOwnerAndEveryNodeHaveLetGo)
{
    for (const bool ownerFirst : {true, false}) {
        // Declared first, so it outlives the memory and the nodes that give their blocks back to
        // it.
        CountingMemory heap;
        NodeMemory::Handle memory = NodeMemory::make(heap);
        std::shared_ptr<DisplayNode> tree;
        std::shared_ptr<DisplayNode> kept;
        {
            const NodeMemory::Use use(*memory);
            // Use covers the making of the nodes; it ends before they are let go.
            tree = makeTree();
            kept = tree->children()[42]->children()[3];
        }
        EXPECT_GT(heap.blocksOut, 1u);

        if (ownerFirst)
            memory.reset();
        tree.reset();
        EXPECT_GT(heap.bytesOut, 0u) << "A node that is still shared keeps its memory.";
        kept.reset();
        if (!ownerFirst) {
            EXPECT_GT(heap.bytesOut, 0u) << "The owner may still make nodes.";
            memory.reset();
        }
        EXPECT_EQ(heap.blocksOut, 0u);
        EXPECT_EQ(heap.bytesOut, 0u);
    }
}

TEST(NodeMemory, IsUsedOnlyWithinItsScopeAndNotAsideFromIt)
{
    CountingMemory outer;
    CountingMemory inner;
    const NodeMemory::Handle outerMemory = NodeMemory::make(outer);
    const NodeMemory::Handle innerMemory = NodeMemory::make(inner);

    const auto onHeap = makeNode<DisplayNode>();
    EXPECT_EQ(outer.blocksOut + inner.blocksOut, 0u);
    {
        const NodeMemory::Use useOuter(*outerMemory);
        {
            const NodeMemory::Use useInner(*innerMemory);
            const auto node = makeNode<DisplayNode>();
            EXPECT_EQ(inner.blocksOut, 1u);
        }
        {
            const NodeMemory::Aside aside;
            const auto measured = makeNode<DisplayNode>();
            // outer has had no request yet, so a node made aside from it leaves the count at 0.
            EXPECT_EQ(outer.blocksOut, 0u);
        }
        const auto node = makeNode<DisplayNode>();
        EXPECT_EQ(outer.blocksOut, 1u);
    }
    const auto again = makeNode<DisplayNode>();
    EXPECT_EQ(outer.blocksOut, 1u);
    // The inner node has gone, but its block stays out while innerMemory is held.
    EXPECT_EQ(inner.blocksOut, 1u);
}

TEST(NodeMemory, GivesALargeRequestABlockOfItsOwn)
{
    CountingMemory heap;
    NodeMemory::Handle memory = NodeMemory::make(heap);
    void* small = memory->allocate(64, 8);
    void* large = memory->allocate(1 << 20, 64);
    void* next = memory->allocate(64, 8);
    EXPECT_EQ(heap.blocksOut, 2u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large) % 64, 0u);
    // next follows small directly, so the large request has not ended the block they share.
    EXPECT_EQ(static_cast<std::byte*>(next) - static_cast<std::byte*>(small), 64);

    memory->deallocate(small, 64, 8);
    memory->deallocate(large, 1 << 20, 64);
    memory->deallocate(next, 64, 8);
    memory.reset();
    EXPECT_EQ(heap.bytesOut, 0u);
}

} // namespace
} // namespace velmora
