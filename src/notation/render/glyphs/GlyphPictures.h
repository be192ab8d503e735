#pragma once

#include "notation/render/glyphs/GlyphType.h"

#include <QPainterPath>

#include <unordered_map>

namespace velmora::notation {

using GlyphPictures = std::unordered_map<GlyphType::Name, QPainterPath>;

/// The outline of every glyph, built from the music font on the first call. Throws when the font cannot be read.
const GlyphPictures& glyphPictures();

} // namespace velmora::notation
