/*
 * Turns score models into the arguments of the virtual glyph and text calls. A font and a color
 * become one `TextStyle`, and a note, rest or accidental type becomes a glyph name. Each helper
 * ends in `getTextLine`, `getTextFlow` or `getGlyph`, so an implementation overrides those and the
 * mapping stays the same for all.
 */
#include "notation/render/glyphs/IGlyphLib.h"

#include "notation/render/glyphs/GlyphConversionUtil.h"

namespace velmora::notation {

TextStyle styleOf(const FontModel& font, ColorModel color)
{
    // Weight and posture are reduced to flags: whatever differs from `NORMAL` is bold or italic.
    return {.family = QString::fromStdString(font.fontFamily),
            .size = font.fontSize(),
            .bold = font.fontWeight != FontWeightType::NORMAL,
            .italic = font.fontPosture != FontPostureType::NORMAL,
            .color = qtColor(color)};
}

std::shared_ptr<TextLine> IGlyphLib::getTextLineByModels(const QString& text, const FontModel& font,
                                                         ColorModel color) const
{
    return getTextLine(text, styleOf(font, color));
}

std::shared_ptr<TextFlow> IGlyphLib::getTextFlowByModels(const QString& markup, const FontModel& font, ColorModel color,
                                                         double wrapWidth) const
{
    return getTextFlow(markup, styleOf(font, color), wrapWidth);
}

std::shared_ptr<Glyph> IGlyphLib::getGlyphForNoteType(std::optional<NoteType> type) const
{
    return getGlyph(GlyphConversionUtil::getGlyphNameForNoteType(type));
}

std::shared_ptr<Glyph> IGlyphLib::getGlyphForRestType(std::optional<NoteType> type) const
{
    return getGlyph(GlyphConversionUtil::getGlyphNameForRestType(type));
}

std::shared_ptr<Glyph> IGlyphLib::getGlyphForAccidentalType(std::optional<AccidentalType> type) const
{
    return getGlyph(GlyphConversionUtil::getGlyphNameForAccidentalType(type));
}

} // namespace velmora::notation
