#pragma once

#include "platform/core/Number.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace velmora::MathUtils {

/// Halves go upward.
inline double round(double value, int places)
{
    const double scale = std::pow(10, places);
    return roundHalfUp(value * scale) / scale;
}

inline double random(double min, double max)
{
    return min + QRandomGenerator::global()->generateDouble() * (max - min);
}

inline double clamp(double value, double min, double max)
{
    return std::min(std::max(value, min), max);
}

/// The sign of `fraction` is ignored.
inline double interpolate(double from, double to, double fraction)
{
    return std::lerp(from, to, std::abs(fraction));
}

/// Snaps to a whole number that is closer than `epsilon`.
inline double roundForEpsilon(double value, double epsilon = 1e-10)
{
    const double whole = roundHalfUp(value);
    return std::abs(value - whole) < epsilon ? whole : value;
}

} // namespace velmora::MathUtils
