/*
 * Defines the closed sets of choices for printing and, beside each enum, a constexpr `enumTexts`
 * overload that pairs its values with their texts. The overload's unnamed parameter carries no
 * data: its type alone picks the table. A new value therefore needs a row in the table next to its
 * enum.
 */
#pragma once

#include "platform/core/Enum.h"

// How and where things are printed. The texts are MusicXML's wherever it has one.
namespace velmora::notation {

// clang-format off
enum class AboveBelowType { ABOVE, BELOW };
// `using enum` stays inside the function because names such as ABOVE, LEFT and NORMAL occur in
// several of these enums and would clash in the namespace.
constexpr auto enumTexts(AboveBelowType)
{
    using enum AboveBelowType;
    return enumTable<AboveBelowType>({{ABOVE, "above"}, {BELOW, "below"}});
}

enum class FontPostureType { ITALIC, NORMAL };
constexpr auto enumTexts(FontPostureType)
{
    using enum FontPostureType;
    return enumTable<FontPostureType>({{ITALIC, "italic"}, {NORMAL, "normal"}});
}

enum class FontWeightType { BOLD, NORMAL };
constexpr auto enumTexts(FontWeightType)
{
    using enum FontWeightType;
    return enumTable<FontWeightType>({{BOLD, "bold"}, {NORMAL, "normal"}});
}

// Serves both the alignment and the justification of a text, which start out as LEFT in
// `TextFormatModel`.
enum class HAlignType { LEFT, RIGHT, CENTER };
constexpr auto enumTexts(HAlignType)
{
    using enum HAlignType;
    return enumTable<HAlignType>({{LEFT, "left"}, {RIGHT, "right"}, {CENTER, "center"}});
}

enum class LeftRightType { LEFT, RIGHT };
constexpr auto enumTexts(LeftRightType)
{
    using enum LeftRightType;
    return enumTable<LeftRightType>({{LEFT, "left"}, {RIGHT, "right"}});
}

enum class LineShapeType { STRAIGHT, CURVED };
constexpr auto enumTexts(LineShapeType)
{
    using enum LineShapeType;
    return enumTable<LineShapeType>({{STRAIGHT, "straight"}, {CURVED, "curved"}});
}

enum class LineType { SOLID, DASHED, DOTTED, WAVY };
constexpr auto enumTexts(LineType)
{
    using enum LineType;
    return enumTable<LineType>({{SOLID, "solid"}, {DASHED, "dashed"}, {DOTTED, "dotted"}, {WAVY, "wavy"}});
}

enum class OrientationType { OVER, UNDER };
constexpr auto enumTexts(OrientationType)
{
    using enum OrientationType;
    return enumTable<OrientationType>({{OVER, "over"}, {UNDER, "under"}});
}

// Has the same values and texts as `AboveBelowType`, but scoped enums do not convert into each
// other, so the two cannot be mixed.
enum class PlacementType { ABOVE, BELOW };
constexpr auto enumTexts(PlacementType)
{
    using enum PlacementType;
    return enumTable<PlacementType>({{ABOVE, "above"}, {BELOW, "below"}});
}

enum class SymbolSizeType { FULL, CUE, LARGE };
constexpr auto enumTexts(SymbolSizeType)
{
    using enum SymbolSizeType;
    return enumTable<SymbolSizeType>({{FULL, "full"}, {CUE, "cue"}, {LARGE, "large"}});
}

enum class TextDecorationType { UNDERLINE, OVERLINE, LINE_THROUGH, NONE };
constexpr auto enumTexts(TextDecorationType)
{
    using enum TextDecorationType;
    // The text "line-through" has a hyphen where the enumerator has an underscore, so texts must
    // come from the table and not from the names.
    return enumTable<TextDecorationType>({
        {UNDERLINE, "underline"}, {OVERLINE, "overline"}, {LINE_THROUGH, "line-through"}, {NONE, "none"}});
}

// BASELINE is what `TextFormatModel` starts with, not the first value here.
enum class VAlignType { TOP, MIDDLE, BOTTOM, BASELINE };
constexpr auto enumTexts(VAlignType)
{
    using enum VAlignType;
    return enumTable<VAlignType>({{TOP, "top"}, {MIDDLE, "middle"}, {BOTTOM, "bottom"}, {BASELINE, "baseline"}});
}
// clang-format on

} // namespace velmora::notation
