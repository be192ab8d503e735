/*
 * Tests for and converts between range types, copying the items into a new container each time.
 */
#pragma once

#include <QList>

#include <ranges>
#include <vector>

namespace velmora::VectorUtil {

template <std::ranges::range Items>
constexpr bool isVector(const Items&)
{
    // Only the exact type counts: a `QList<int>` gives false, as does a vector with another
    // allocator.
    return std::is_same_v<Items, std::vector<std::ranges::range_value_t<Items>>>;
}

template <std::ranges::common_range Items>
auto toArray(const Items& items)
{
    return std::vector<std::ranges::range_value_t<Items>>(items.begin(), items.end());
}

/// The items in the toolkit's own list type.
template <std::ranges::common_range Items>
auto toArrayCollection(const Items& items)
{
    return QList<std::ranges::range_value_t<Items>>(items.begin(), items.end());
}

} // namespace velmora::VectorUtil
