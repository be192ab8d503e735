#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Every conversion here ignores the locale and is defined for all inputs.
namespace velmora {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Infinity = std::numeric_limits<double>::infinity();

/// The whole text, white space aside, must be a decimal or 0x number or "Infinity". Empty is 0, anything else NaN.
double toNumber(std::string_view text);

/// Cuts toward zero and wraps; NaN and infinity give 0.
std::int32_t toInt(double value);
std::uint32_t toUint(double value);

inline std::int32_t toInt(std::string_view text)
{
    return toInt(toNumber(text));
}

inline std::uint32_t toUint(std::string_view text)
{
    return toUint(toNumber(text));
}

/// Cuts toward zero; NaN and whatever does not fit give 0.
std::int64_t toInt64(double value);

/// The nearest whole number; halves go toward positive infinity.
double roundHalfUp(double value);

/// The shortest text that reads back as `value`: "3", "0.1", "1e+21", "NaN", "-Infinity".
std::string numberText(double value);

std::string base36Text(std::uint64_t value);

} // namespace velmora
