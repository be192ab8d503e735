/*
 * Turns the style attributes of an element into color, font, position and text format models. The
 * larger readers are built from the smaller ones, and lengths go through the scaler. Attributes
 * that are absent stay recognizable, as NaN or an empty optional, instead of turning into a
 * made-up value.
 */
#include "notation/musicxml/StyleParser.h"

#include "notation/model/EngravoError.h"

#include <charconv>

namespace velmora::notation {

using namespace XMLUtil;

namespace {

// The whole text must be hexadecimal: "12G456" stops at the G and gives 0.
std::uint32_t hexValue(std::string_view digits)
{
    std::uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, value, 16).ptr == end ? value : 0;
}

TextDecorationType decorationOf(XmlElement element)
{
    using enum TextDecorationType;
    // The first match wins, so an element with both underline and overline gives UNDERLINE.
    for (const TextDecorationType decoration : {UNDERLINE, LINE_THROUGH, OVERLINE})
        if (element.attribute(textOf(decoration)))
            return decoration;
    return NONE;
}

} // namespace

ColorModel StyleParser::color(XmlElement element)
{
    const XmlValue text = element.attribute("color");
    if (!text)
        return {};
    std::string digits(*text);
    std::erase(digits, '#');
    if (digits.size() == 6)
        return {.color = hexValue(digits)};
    // Alpha comes first: "#80FF0000" gives the color FF0000 and an alpha of 128 / 255, about 0.5.
    if (digits.size() == 8)
        return {.color = hexValue(digits.substr(2)), .alpha = hexValue(digits.substr(0, 2)) / 255.0};
    throw EngravoParseError("An invalid color has been specified. Expecting RGB or ARGB format.");
}

FontModel StyleParser::ownFont(XmlElement element)
{
    FontModel font;
    if (const XmlValue family = element.attribute("font-family"))
        font.fontFamily = *family;
    readEnum(font.fontPosture, element.attribute("font-style"));
    readEnum(font.fontWeight, element.attribute("font-weight"));
    font.size = getXMLValueNumber(element.attribute("font-size"));
    return font;
}

FontModel* StyleParser::font(XmlElement element) const
{
    // The word font is shared, so a change made through that pointer shows wherever it is used.
    return element ? _score.add(ownFont(element)) : &_score.appearance.wordFont;
}

PositionModel StyleParser::position(XmlElement element) const
{
    const auto x = [&](const char* name) { return _scaler.tenthsToPixelsFromXML(element.attribute(name)); };
    // Flipped to grow downward: at the default scale of 0.625 pixels per tenth, 10 becomes -6.25.
    // NaN stays NaN.
    const auto y = [&](const char* name) { return _scaler.tenthsToPixelsFromXML(element.attribute(name), NaN, true); };
    return {.defaultX = x("default-x"),
            .defaultY = y("default-y"),
            .relativeX = x("relative-x"),
            .relativeY = y("relative-y")};
}

PrintStyleModel StyleParser::printStyle(XmlElement element) const
{
    return {.position = position(element), .font = font(element), .color = color(element)};
}

TextFormatModel StyleParser::textFormat(XmlElement element) const
{
    TextFormatModel format{.printStyle = printStyle(element),
                           .textDecoration = decorationOf(element),
                           .textRotation = getXMLValueInt(element.attribute("rotation"), 0)};
    readEnum(format.justify, element.attribute("justify"));
    // `justify` stands in for a missing `halign`, so this copy must come between the two reads.
    format.hAlign = format.justify;
    readEnum(format.hAlign, element.attribute("halign"));
    readEnum(format.vAlign, element.attribute("valign"));
    return format;
}

} // namespace velmora::notation
