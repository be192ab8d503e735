#pragma once

#include <algorithm>
#include <optional>

namespace velmora {

template <typename T>
concept SmartPointer = requires
{
    typename T::element_type;
};

/// A copy of the first item that `matches`: null for pointers when there is none, otherwise an optional.
template <std::ranges::range Items>
auto findFirst(const Items& items, auto matches)
{
    using Item = std::ranges::range_value_t<Items>;
    using Found = std::conditional_t<SmartPointer<Item>, Item, std::optional<Item>>;
    const auto found = std::ranges::find_if(items, matches);
    return found == std::ranges::end(items) ? Found() : Found(*found);
}

bool contains(const std::ranges::range auto& items, const auto& item)
{
    return std::ranges::find(items, item) != std::ranges::end(items);
}

} // namespace velmora
