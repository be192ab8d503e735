#pragma once

#include "platform/display/Fonts.h"
#include "platform/display/Geometry.h"

#include <QColor>
#include <QList>

namespace velmora {

struct TextStyle {
    QString family = SERIF_FAMILY;
    /// Pixels; need not be whole.
    double size = 12;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
};

/// A run of text as outlines, starting at the origin on its baseline.
struct TextShape {
    /// One for each glyph, at its place on the line. A glyph's outline is made once and shared by every text set in
    /// the same face and size, so that a long score's thousands of measure numbers hold ten digits between them; and
    /// texts set alike, as the syllables of a song, share the list itself.
    QList<PlacedOutline> glyphs;
    double advance = 0;
    /// Of the font, whatever the text.
    double ascent = 0;
    double descent = 0;
};

/// Unhinted, so that it scales exactly. A size that is not a usable number gives an empty shape. UI thread only.
TextShape shapeText(const QString& text, const TextStyle& style);

} // namespace velmora
