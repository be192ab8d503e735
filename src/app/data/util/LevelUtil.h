#pragma once

#include <cstdint>

namespace velmora::LevelUtil {

/// The points that must be exceeded to reach `level`.
constexpr std::int64_t getPointsRequiredForLevel(int level)
{
    return std::int64_t{25} * level * (level - 1);
}

/// From 1. Made for points that fit in 32 bits, signed or not.
constexpr int getLevelByPoints(std::int64_t points)
{
    int level = 1;
    while (points > getPointsRequiredForLevel(level + 1))
        ++level;
    return level;
}

} // namespace velmora::LevelUtil
