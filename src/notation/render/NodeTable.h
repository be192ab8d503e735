#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace velmora::notation {

/// A value for each of some nodes of a score, at a stable address. Nodes that lie side by side in memory have their
/// slots side by side, so a walk through a long score stays in the processor's cache, which with hashed addresses it
/// does not. Values are destroyed in the order in which they were made, so the heap is not left in scattered pieces.
template <typename Node, typename Value>
class NodeTable {
public:
    const Value* find(const Node& node) const
    {
        const auto page = _pages.find(placeOf(node) / SLOTS_PER_PAGE);
        return page == _pages.end() ? nullptr : page->second[placeOf(node) % SLOTS_PER_PAGE];
    }

    /// The node's value, made from `arguments` if it has none yet.
    Value& obtain(const Node& node, auto&&... arguments)
    {
        Value*& slot = _pages[placeOf(node) / SLOTS_PER_PAGE][placeOf(node) % SLOTS_PER_PAGE];
        if (!slot)
            slot = &_values.emplace_back(std::forward<decltype(arguments)>(arguments)...);
        return *slot;
    }

private:
    static constexpr std::size_t SLOTS_PER_PAGE = 128;

    /// Nodes do not overlap, so no two have the same place.
    static std::uintptr_t placeOf(const Node& node) { return reinterpret_cast<std::uintptr_t>(&node) / sizeof(Node); }

    std::unordered_map<std::uintptr_t, std::array<Value*, SLOTS_PER_PAGE>> _pages;
    std::deque<Value> _values;
};

} // namespace velmora::notation
