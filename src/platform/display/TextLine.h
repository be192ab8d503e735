#pragma once

#include "platform/display/DisplayNode.h"
#include "platform/display/TextShape.h"

namespace velmora {

/// One line of plain text. Its origin is the left end of its baseline. The bounds hug the ink, while the measures
/// below are those of the set line.
class TextLine final : public DisplayNode {
public:
    TextLine(QString text, TextStyle style)
        : _text(std::move(text)), _style(std::move(style)), _shape(shapeText(_text, _style))
    {}

    const QString& text() const { return _text; }
    const TextStyle& style() const { return _style; }

    double textWidth() const { return _shape.advance; }
    double textHeight() const { return _shape.ascent + _shape.descent; }
    double ascent() const { return _shape.ascent; }

private:
    Silhouette silhouette() const override { return {{_shape.glyphs.cbegin(), _shape.glyphs.cend()}, _style.color}; }

    QString _text;
    TextStyle _style;
    TextShape _shape;
};

} // namespace velmora
