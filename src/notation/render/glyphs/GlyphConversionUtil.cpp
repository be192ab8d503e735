#include "notation/render/glyphs/GlyphConversionUtil.h"

#include "notation/model/EngravoError.h"

namespace velmora::notation::GlyphConversionUtil {

GlyphType::Name getGlyphNameForNoteType(std::optional<NoteType> type)
{
    if (!type)
        throw EngravoRenderError("Invalid note type: null");
    switch (*type) {
    case NoteType::LONG:
        return GlyphType::NOTEHEAD_QUADRUPLE_WHOLE;
    case NoteType::BREVE:
        return GlyphType::NOTEHEAD_DOUBLE_WHOLE;
    case NoteType::WHOLE:
        return GlyphType::NOTEHEAD_WHOLE;
    case NoteType::HALF:
        return GlyphType::NOTEHEAD_HALF;
    default:
        return GlyphType::NOTEHEAD_QUARTER;
    }
}

GlyphType::Name getGlyphNameForRestType(std::optional<NoteType> type)
{
    switch (type.value_or(NoteType::_128TH)) {
    case NoteType::BREVE:
        return GlyphType::REST_DOUBLE_WHOLE;
    case NoteType::WHOLE:
        return GlyphType::REST_WHOLE;
    case NoteType::HALF:
        return GlyphType::REST_HALF;
    case NoteType::QUARTER:
        return GlyphType::REST_QUARTER;
    case NoteType::EIGHTH:
        return GlyphType::REST_8TH;
    case NoteType::_16TH:
        return GlyphType::REST_16TH;
    case NoteType::_32ND:
        return GlyphType::REST_32ND;
    case NoteType::_64TH:
        return GlyphType::REST_64TH;
    default:
        return GlyphType::REST_128TH;
    }
}

GlyphType::Name getGlyphNameForAccidentalType(std::optional<AccidentalType> type)
{
    if (type == AccidentalType::SHARP)
        return GlyphType::SHARP;
    if (type == AccidentalType::FLAT)
        return GlyphType::FLAT;
    if (type == AccidentalType::NATURAL)
        return GlyphType::NATURAL;
    if (type == AccidentalType::SHARP_SHARP || type == AccidentalType::DOUBLE_SHARP)
        return GlyphType::SHARP_DOUBLE;
    if (type == AccidentalType::FLAT_FLAT)
        return GlyphType::FLAT_DOUBLE;
    throw EngravoRenderError(std::string(type ? textOf(*type) : "null") + " glyph not currently supported.");
}

} // namespace velmora::notation::GlyphConversionUtil
