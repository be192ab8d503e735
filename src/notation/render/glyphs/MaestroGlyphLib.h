/*
 * A glyph library over a table of pictures that it refers to but does not own, with a scale of its
 * own and a delayed start.
 */
#pragma once

#include "notation/render/glyphs/GlyphPictures.h"
#include "notation/render/glyphs/IGlyphLib.h"
#include "platform/core/Scope.h"

namespace velmora::notation {

class MaestroGlyphLib final : public IGlyphLib {
public:
    MaestroGlyphLib();

    bool initialized() const override { return _initialized; }
    double scale() const override { return _scale; }
    void setScale(double scale) override { _scale = scale; }

    bool hasGlyph(GlyphType::Name name) const override { return _glyphByType.contains(name); }
    std::shared_ptr<Glyph> getGlyph(GlyphType::Name name) const override;
    std::shared_ptr<TextLine> getTextLine(const QString& text, TextStyle style = {}) const override;
    std::shared_ptr<TextFlow> getTextFlow(const QString& markup, TextStyle style = {},
                                          double wrapWidth = Infinity) const override;

private:
    const GlyphPictures& _glyphByType = glyphPictures();
    bool _initialized = false;
    // Not a number until `setScale` is called, so the scale has to be set before glyphs are made.
    double _scale = NaN;
    // Declared last and so destroyed first, before the members that the delayed callback uses.
    Scope _scope;
};

} // namespace velmora::notation
