#pragma once

#include "notation/model/StyleTypes.h"
#include "platform/core/Number.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::notation {

struct ColorModel {
    /// 0xRRGGBB.
    std::uint32_t color = 0;
    double alpha = 1;
};

/// Pixels, with y growing downward; NaN where the score gives none.
struct PositionModel {
    double defaultX = NaN;
    double defaultY = NaN;
    double relativeX = NaN;
    double relativeY = NaN;
};

struct FontModel {
    static constexpr double DEFAULT_SIZE = 16;

    std::string fontFamily = "proximaNovaCFF";
    std::optional<FontPostureType> fontPosture = FontPostureType::NORMAL;
    std::optional<FontWeightType> fontWeight = FontWeightType::NORMAL;
    /// As written; NaN and 0 leave the choice to whoever draws the text.
    double size = NaN;

    double fontSize() const { return getFontSizeWithDefault(DEFAULT_SIZE); }
    double getFontSizeWithDefault(double fallback) const { return std::isnan(size) || size == 0 ? fallback : size; }
};

struct PrintStyleModel {
    PositionModel position;
    /// Never null in a read score, and possibly shared with other marks.
    FontModel* font = nullptr;
    ColorModel color;
};

struct TextFormatModel {
    std::optional<HAlignType> hAlign = HAlignType::LEFT;
    std::optional<HAlignType> justify = HAlignType::LEFT;
    double leading = 0;
    double letterSpacing = 0;
    PrintStyleModel printStyle;
    TextDecorationType textDecoration = TextDecorationType::NONE;
    int textRotation = 0;
    std::optional<VAlignType> vAlign = VAlignType::BASELINE;
};

struct FormattedTextModel {
    std::string text;
    TextFormatModel textFormat;
};

} // namespace velmora::notation
