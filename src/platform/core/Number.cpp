/*
 * Reads and writes numbers as text and cuts doubles to integers, keeping no state between calls.
 * toNumber tries a plain unsigned integer first, then trims white space, takes off one sign and
 * leaves the rest to magnitudeOf, which answers malformed text with NaN. The integer conversions
 * build on each other: toInt casts toUint, which brings the value below 2^32 in size and casts
 * what toInt64 cuts.
 */
#include "platform/core/Number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velmora {
namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(SPACE);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

/// Whether a number too extreme for a double is a tiny one rather than a huge one.
bool underflows(std::string_view digits)
{
    // Asked only about text that from_chars has read whole, so a character follows the e: 1e-999
    // is tiny, 1e999 huge.
    const auto exponent = digits.find_first_of("eE");
    if (exponent != digits.npos)
        return digits[exponent + 1] == '-';
    // Without an exponent, a tiny number has nothing but zeros before its point.
    return digits[digits.find_first_not_of('0')] == '.';
}

double magnitudeOf(std::string_view digits)
{
    if (digits == "Infinity")
        return Infinity;

    const bool isHex = digits.starts_with("0x") || digits.starts_with("0X");
    if (isHex)
        digits.remove_prefix(2);
    // The library would also take "inf", "nan" and a second sign.
    const std::string_view alphabet = isHex ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
    if (digits.empty() || digits.starts_with('-') || digits.find_first_not_of(alphabet) != digits.npos)
        return NaN;

    double value = NaN;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] =
        std::from_chars(digits.data(), last, value, isHex ? std::chars_format::hex : std::chars_format::general);
    if (end != last)
        return NaN;
    // Hex digits have no sign or point and can only be too large; their e would pass for an
    // exponent in underflows.
    if (error == std::errc::result_out_of_range)
        return !isHex && underflows(digits) ? 0 : Infinity;
    return value;
}

std::string textOf(auto value, auto format)
{
    std::array<char, 40> buffer;
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr};
}

} // namespace

double toNumber(std::string_view text)
{
    // Most numbers in a document are small counts.
    const char* const last = text.data() + text.size();
    if (unsigned count = 0; std::from_chars(text.data(), last, count) == std::from_chars_result{last, std::errc()})
        return count;

    text = trimmed(text);
    if (text.empty())
        return 0;
    if (text.starts_with('-'))
        return -magnitudeOf(text.substr(1));
    return magnitudeOf(text.substr(text.starts_with('+') ? 1 : 0));
}

std::int32_t toInt(double value)
{
    return static_cast<std::int32_t>(toUint(value));
}

std::uint32_t toUint(double value)
{
    // 4294967301 leaves 5, and -1 becomes 4294967295. For infinity fmod gives NaN, which toInt64
    // turns into 0.
    return static_cast<std::uint32_t>(toInt64(std::abs(value) < 0x1p32 ? value : std::fmod(value, 0x1p32)));
}

std::int64_t toInt64(double value)
{
    return std::abs(value) < 0x1p63 ? static_cast<std::int64_t>(value) : 0;
}

double roundHalfUp(double value)
{
    // Adding a half first would round the largest number below 0.5 up.
    const double below = std::floor(value);
    // -2.5 has the floor -3 and a rest of 0.5, so it gives -2.
    return value - below >= 0.5 ? below + 1 : below;
}

std::string numberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero ends here too and loses its sign.
    if (value == 0)
        return "0";
    if (std::abs(value) >= 1e-6 && std::abs(value) < 1e21)
        return textOf(value, std::chars_format::fixed);

    std::string text = textOf(value, std::chars_format::scientific);
    // to_chars writes at least two exponent digits, so 1e-07 becomes 1e-7, while 1e+21 stays.
    if (const auto exponentDigits = text.find('e') + 2; text[exponentDigits] == '0')
        text.erase(exponentDigits, 1);
    return text;
}

std::string base36Text(std::uint64_t value)
{
    return textOf(value, 36);
}

} // namespace velmora
