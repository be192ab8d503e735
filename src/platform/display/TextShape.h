#pragma once

#include "platform/display/Fonts.h"

#include <QColor>
#include <QPainterPath>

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
    QPainterPath path;
    double advance = 0;
    /// Of the font, whatever the text.
    double ascent = 0;
    double descent = 0;
};

/// Unhinted, so that it scales exactly. A size that is not a usable number gives an empty shape. UI thread only.
TextShape shapeText(const QString& text, const TextStyle& style);

} // namespace velmora
