/*
 * Translates the durations and accidentals of the notation model into the glyph names under which
 * the outlines are filed. Three independent functions do this with plain switches and keep no
 * state. They differ in how they take a value they cannot match: noteheads and rests fall back to
 * a default glyph, while an accidental without a case throws. An empty optional throws for
 * noteheads and accidentals but still yields a rest.
 */
#include "notation/render/glyphs/GlyphConversionUtil.h"

#include "notation/model/EngravoError.h"

namespace velmora::notation::GlyphConversionUtil {

// Only five head shapes exist here, because below a half note the duration shows in flags and
// beams, not in the head. An eighth and a 64th therefore both get NOTEHEAD_QUARTER.
GlyphType::Name getGlyphNameForNoteType(std::optional<NoteType> type)
{
    // This check must come before the switch, since dereferencing an empty optional is undefined
    // behaviour.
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
    // Catches QUARTER and everything shorter, so a new short duration needs no case of its own.
    default:
        return GlyphType::NOTEHEAD_QUARTER;
    }
}

GlyphType::Name getGlyphNameForRestType(std::optional<NoteType> type)
{
    // An empty type is turned into _128TH, which has no case below and so takes the default
    // branch. A missing type and an unlisted one, such as LONG, thus end at the same glyph without
    // an exception.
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

// Covers the arrowed, slashed, numbered and quarter-tone accidentals as well as the plain ones.
// The word order of enum and glyph names differs in places: TRIPLE_SHARP maps to SHARP_TRIPLE.
GlyphType::Name getGlyphNameForAccidentalType(std::optional<AccidentalType> type)
{
    if (!type)
        throw EngravoRenderError("null glyph not currently supported.");
    switch (*type) {
    case AccidentalType::SHARP:
        return GlyphType::SHARP;
    case AccidentalType::FLAT:
        return GlyphType::FLAT;
    case AccidentalType::NATURAL:
        return GlyphType::NATURAL;
    // Two spellings of one alteration share a glyph, so the distinction is lost from here on. The
    // same holds for the two double flats below.
    case AccidentalType::SHARP_SHARP:
    case AccidentalType::DOUBLE_SHARP:
        return GlyphType::SHARP_DOUBLE;
    case AccidentalType::FLAT_FLAT:
    case AccidentalType::DOUBLE_FLAT:
        return GlyphType::FLAT_DOUBLE;
    case AccidentalType::NATURAL_SHARP:
        return GlyphType::NATURAL_SHARP;
    case AccidentalType::NATURAL_FLAT:
        return GlyphType::NATURAL_FLAT;
    case AccidentalType::QUARTER_FLAT:
        return GlyphType::QUARTER_FLAT;
    case AccidentalType::QUARTER_SHARP:
        return GlyphType::QUARTER_SHARP;
    case AccidentalType::THREE_QUARTERS_FLAT:
        return GlyphType::THREE_QUARTERS_FLAT;
    case AccidentalType::THREE_QUARTERS_SHARP:
        return GlyphType::THREE_QUARTERS_SHARP;
    case AccidentalType::SHARP_DOWN:
        return GlyphType::SHARP_DOWN;
    case AccidentalType::SHARP_UP:
        return GlyphType::SHARP_UP;
    case AccidentalType::NATURAL_DOWN:
        return GlyphType::NATURAL_DOWN;
    case AccidentalType::NATURAL_UP:
        return GlyphType::NATURAL_UP;
    case AccidentalType::FLAT_DOWN:
        return GlyphType::FLAT_DOWN;
    case AccidentalType::FLAT_UP:
        return GlyphType::FLAT_UP;
    case AccidentalType::DOUBLE_SHARP_DOWN:
        return GlyphType::SHARP_DOUBLE_DOWN;
    case AccidentalType::DOUBLE_SHARP_UP:
        return GlyphType::SHARP_DOUBLE_UP;
    case AccidentalType::FLAT_FLAT_DOWN:
        return GlyphType::FLAT_DOUBLE_DOWN;
    case AccidentalType::FLAT_FLAT_UP:
        return GlyphType::FLAT_DOUBLE_UP;
    case AccidentalType::ARROW_DOWN:
        return GlyphType::ARROW_DOWN;
    case AccidentalType::ARROW_UP:
        return GlyphType::ARROW_UP;
    case AccidentalType::TRIPLE_SHARP:
        return GlyphType::SHARP_TRIPLE;
    case AccidentalType::TRIPLE_FLAT:
        return GlyphType::FLAT_TRIPLE;
    case AccidentalType::SLASH_QUARTER_SHARP:
        return GlyphType::SLASH_QUARTER_SHARP;
    case AccidentalType::SLASH_SHARP:
        return GlyphType::SLASH_SHARP;
    case AccidentalType::SLASH_FLAT:
        return GlyphType::SLASH_FLAT;
    case AccidentalType::DOUBLE_SLASH_FLAT:
        return GlyphType::DOUBLE_SLASH_FLAT;
    case AccidentalType::SHARP_1:
        return GlyphType::SHARP_1;
    case AccidentalType::SHARP_2:
        return GlyphType::SHARP_2;
    case AccidentalType::SHARP_3:
        return GlyphType::SHARP_3;
    case AccidentalType::SHARP_5:
        return GlyphType::SHARP_5;
    case AccidentalType::FLAT_1:
        return GlyphType::FLAT_1;
    case AccidentalType::FLAT_2:
        return GlyphType::FLAT_2;
    case AccidentalType::FLAT_3:
        return GlyphType::FLAT_3;
    case AccidentalType::FLAT_4:
        return GlyphType::FLAT_4;
    case AccidentalType::SORI:
        return GlyphType::SORI;
    case AccidentalType::KORON:
        return GlyphType::KORON;
    }
    // The switch has no default, so a type without a case leaves it and arrives here. The message
    // carries the type's text to show which accidental was met.
    throw EngravoRenderError(std::string(textOf(*type)) + " glyph not currently supported.");
}

} // namespace velmora::notation::GlyphConversionUtil
