#pragma once

#include <array>
#include <optional>
#include <string_view>

// An enumeration gets its texts from one table, declared beside it:
//
//     enum class Hand { LEFT, RIGHT };
//     constexpr auto enumTexts(Hand) { return enumTable<Hand>({{Hand::LEFT, "left"}, {Hand::RIGHT, "right"}}); }
namespace velmora {

template <typename E>
struct EnumText {
    E value;
    std::string_view text;
};

template <typename E, std::size_t N>
constexpr auto enumTable(const EnumText<E> (&entries)[N])
{
    return std::to_array(entries);
}

template <typename E>
concept TextEnum = requires(E value)
{
    enumTexts(value);
};

template <TextEnum E>
inline constexpr auto ENUM_TEXTS = enumTexts(E{});

template <TextEnum E>
constexpr std::string_view textOf(E value)
{
    for (const auto& entry : ENUM_TEXTS<E>)
        if (entry.value == value)
            return entry.text;
    return {};
}

/// The constant that carries `text`, if any does.
template <TextEnum E>
constexpr std::optional<E> getByType(std::string_view text)
{
    for (const auto& entry : ENUM_TEXTS<E>)
        if (entry.text == text)
            return entry.value;
    return std::nullopt;
}

} // namespace velmora
