/*
 * Reads a `NativeValue` as a number or as text, according to the alternative it holds. The text
 * side visits the value with `TextOf`, whose list overload calls the same object again for each
 * entry.
 */
#include "platform/core/NativeModule.h"

#include "platform/core/Number.h"

#include <utility>

namespace velmora {
namespace {

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(double number) const { return numberText(number); }
    std::string operator()(const std::string& text) const { return text; }

    template <typename Entry>
    std::string operator()(const std::vector<Entry>& list) const
    {
        std::string text;
        // The exchange yields the empty separator once and a comma from then on, so "a" and "b"
        // give "a,b".
        for (const char* separator = ""; const Entry& entry : list)
            text += std::exchange(separator, ",") + (*this)(entry);
        return text;
    }
};

} // namespace

double nativeNumber(const NativeValue& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    const auto* text = std::get_if<std::string>(&value);
    return text ? toNumber(*text) : NaN;
}

std::string nativeText(const NativeValue& value)
{
    return std::visit(TextOf{}, value);
}

} // namespace velmora
