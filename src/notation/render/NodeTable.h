#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace velmora::notation {

/// Values at stable addresses, made side by side in blocks that grow up to 64 KiB, and destroyed in the order in which
/// they were made. A pass over a long system reads the states of one slice after another and finds them side by side,
/// where a deque would give each large state a small piece of the heap of its own, wherever the heap had one free.
template <typename Value>
class ValueBlocks {
public:
    ValueBlocks() = default;
    ValueBlocks(const ValueBlocks&) = delete;
    ValueBlocks& operator=(const ValueBlocks&) = delete;

    ~ValueBlocks() { destroyFirst(_size); }

    std::size_t size() const { return _size; }

    /// Destroys up to `count` of the oldest values, and tells whether any are left. Their blocks go back to the heap
    /// as they empty. The values made before them must not be used again.
    bool destroyFirst(std::size_t count)
    {
        for (; count > 0 && _destroyed < _blocks.size(); ++_destroyed) {
            Block& block = _blocks[_destroyed];
            for (; count > 0 && block.first < block.size; --count, --_size)
                std::destroy_at(std::launder(reinterpret_cast<Value*>(block.places[block.first++].bytes)));
            if (block.first < block.size)
                return true;
            block.places.reset();
        }
        return _size > 0;
    }

    Value& emplace_back(auto&&... arguments)
    {
        if (_blocks.empty() || _blocks.back().size == _blocks.back().capacity)
            _blocks.push_back(
                Block(_blocks.empty() ? FIRST_CAPACITY : std::min(2 * _blocks.back().capacity, LARGEST_CAPACITY)));
        Block& block = _blocks.back();
        Value* value = ::new (block.places[block.size].bytes) Value(std::forward<decltype(arguments)>(arguments)...);
        ++block.size;
        ++_size;
        return *value;
    }

private:
    struct Place {
        alignas(Value) std::byte bytes[sizeof(Value)];
    };
    struct Block {
        explicit Block(std::size_t capacity)
            : places(std::make_unique_for_overwrite<Place[]>(capacity)), capacity(capacity)
        {}

        std::unique_ptr<Place[]> places;
        std::size_t capacity;
        std::size_t size = 0;
        /// Those before it are destroyed.
        std::size_t first = 0;
    };

    static constexpr std::size_t FIRST_CAPACITY = std::max<std::size_t>(1, 1024 / sizeof(Value));
    static constexpr std::size_t LARGEST_CAPACITY = std::max<std::size_t>(1, 64 * 1024 / sizeof(Value));

    std::vector<Block> _blocks;
    /// Of the values still there.
    std::size_t _size = 0;
    /// The blocks before it are empty.
    std::size_t _destroyed = 0;
};

/// A value for each of some nodes of a score, at a stable address. The slots form one open table in which nodes that
/// lie near each other in memory have their slots near each other, so a walk through a long score stays in the
/// processor's cache, as it would not with hashed addresses. Values are destroyed in the order in which they were
/// made, so the heap is not left in scattered pieces.
template <typename Node, typename Value>
class NodeTable {
public:
    const Value* find(const Node& node) const { return _slots.empty() ? nullptr : slotOf(node).value; }

    /// The node's value, made from `arguments` if it has none yet.
    Value& obtain(const Node& node, auto&&... arguments)
    {
        if (_slots.empty())
            grow();
        Slot* slot = &slotOf(node);
        if (slot->node)
            return *slot->value;
        if (2 * (_values.size() + 1) > _slots.size()) {
            grow();
            slot = &slotOf(node);
        }
        Value& value = _values.emplace_back(std::forward<decltype(arguments)>(arguments)...);
        *slot = {&node, &value};
        return value;
    }

    /// Destroys up to `count` values, oldest first, and tells whether any are left. Once it has begun, the table must
    /// not be read again: it is for letting go of a large table a piece at a time.
    bool destroySome(std::size_t count) { return _values.destroyFirst(count); }

private:
    struct Slot {
        const Node* node = nullptr;
        Value* value = nullptr;
    };

    /// Places that follow each other within a run have slots that follow each other; the runs are spread over the
    /// table, so that the regular layout of a generated score does not pile its nodes up on a few slots.
    static constexpr std::size_t PLACES_PER_RUN = 64;
    static constexpr std::size_t MIN_SLOTS = 64;

    std::size_t mask() const { return _slots.size() - 1; }

    std::size_t firstSlotOf(const Node& node) const
    {
        // Nodes do not overlap, so no two have the same place.
        const std::uintptr_t place = reinterpret_cast<std::uintptr_t>(&node) / sizeof(Node);
        const std::uint64_t run = place / PLACES_PER_RUN;
        const auto spread = static_cast<std::size_t>((run * 0x9E3779B97F4A7C15ULL) >> _shift);
        return (spread + place % PLACES_PER_RUN) & mask();
    }

    /// The node's slot, or the free one where it belongs. The table must have slots.
    const Slot& slotOf(const Node& node) const
    {
        std::size_t index = firstSlotOf(node);
        while (_slots[index].node && _slots[index].node != &node)
            index = (index + 1) & mask();
        return _slots[index];
    }
    Slot& slotOf(const Node& node) { return const_cast<Slot&>(std::as_const(*this).slotOf(node)); }

    /// Keeps at least half the slots free, so that a search ends soon at an empty one.
    void grow()
    {
        const std::size_t size = std::max(MIN_SLOTS, 2 * _slots.size());
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(size));
        _shift = 64 - std::countr_zero(size);
        for (const Slot& entry : old)
            if (entry.node)
                slotOf(*entry.node) = entry;
    }

    std::vector<Slot> _slots;
    int _shift = 64;
    ValueBlocks<Value> _values;
};

} // namespace velmora::notation
