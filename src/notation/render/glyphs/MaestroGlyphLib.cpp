/*
 * Makes a new node for each glyph or text asked for, taking pictures from the shared table and the
 * scale from the last `setScale`.
 */
#include "notation/render/glyphs/MaestroGlyphLib.h"

#include <stdexcept>

namespace velmora::notation {

MaestroGlyphLib::MaestroGlyphLib()
{
    _scope.after(100ms, [this] {
        // Set before the event goes out, so that a listener to `INIT` already reads true from
        // `initialized()`.
        _initialized = true;
        dispatch(INIT);
    });
}

std::shared_ptr<Glyph> MaestroGlyphLib::getGlyph(GlyphType::Name name) const
{
    const auto found = _glyphByType.find(name);
    if (found == _glyphByType.end())
        throw std::runtime_error("Glyph " + std::string(name) + " not found.");
    auto glyph = makeNode<Glyph>(found->first, found->second);
    // Applied once, at creation: a later `setScale` leaves this glyph as it is.
    glyph->setScale(_scale);
    return glyph;
}

std::shared_ptr<TextLine> MaestroGlyphLib::getTextLine(const QString& text, TextStyle style) const
{
    style.family = SERIF_FAMILY;
    return makeNode<TextLine>(text, std::move(style));
}

std::shared_ptr<TextFlow> MaestroGlyphLib::getTextFlow(const QString& markup, TextStyle style, double wrapWidth) const
{
    style.color.setAlpha(255);
    return makeNode<TextFlow>(markup, std::move(style), wrapWidth);
}

} // namespace velmora::notation
