#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>
#include <vector>

namespace velmora {

/// The memory of the many display nodes of one drawing that are made together and go together, such as an engraved
/// score. They lie side by side in large blocks, and the blocks go back to the heap at once, when the owner has let
/// go and the last node is gone: so making and destroying a long score neither walks the heap nor scatters it.
class NodeMemory final : public std::pmr::memory_resource {
public:
    /// Makes nodes inside it, in this thread, from now until the end of its scope.
    class Use {
    public:
        explicit Use(NodeMemory& memory) : _previous(std::exchange(current, &memory)) {}
        ~Use() { current = _previous; }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        NodeMemory* _previous;
    };

    /// Makes nodes on the heap, in this thread, from now until the end of its scope: for a drawing that is made only
    /// to be measured, whose room in a memory would be kept as long as the memory.
    class Aside {
    public:
        Aside() : _previous(std::exchange(current, nullptr)) {}
        ~Aside() { current = _previous; }
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;

    private:
        NodeMemory* _previous;
    };

    struct Release {
        void operator()(NodeMemory* memory) const { memory->letGo(); }
    };
    /// The owner's share: when it goes, the memory lasts as long as any node in it.
    using Handle = std::unique_ptr<NodeMemory, Release>;

    static Handle make(std::pmr::memory_resource& upstream = *std::pmr::new_delete_resource());

    /// Where `makeNode` makes nodes in this thread: the memory in use, or else the heap.
    static std::pmr::memory_resource& forNodes();

private:
    struct Block {
        std::byte* start;
        std::size_t size;
        std::size_t alignment;
    };

    explicit NodeMemory(std::pmr::memory_resource& upstream) : _upstream(upstream) {}
    ~NodeMemory() override;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* pointer, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::byte* takeBlock(std::size_t size, std::size_t alignment);
    /// Deletes the memory when the owner and every node have let go.
    void letGo();

    static thread_local NodeMemory* current;

    std::pmr::memory_resource& _upstream;
    std::vector<Block> _blocks;
    std::byte* _free = nullptr;
    std::size_t _freeBytes = 0;
    /// The nodes in it, and one for the owner. Nodes may be let go in another thread, such as one that paints them.
    std::atomic<std::size_t> _holders = 1;
};

} // namespace velmora
