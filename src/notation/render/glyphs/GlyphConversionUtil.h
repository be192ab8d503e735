#pragma once

#include "notation/model/NoteTypes.h"
#include "notation/render/glyphs/GlyphType.h"

#include <optional>

namespace velmora::notation::GlyphConversionUtil {

/// Throws `EngravoRenderError` for no type.
GlyphType::Name getGlyphNameForNoteType(std::optional<NoteType> type);
/// Whatever has no rest of its own gets the 128th rest.
GlyphType::Name getGlyphNameForRestType(std::optional<NoteType> type);
/// Throws `EngravoRenderError` for all but the five common accidentals.
GlyphType::Name getGlyphNameForAccidentalType(std::optional<AccidentalType> type);

} // namespace velmora::notation::GlyphConversionUtil
