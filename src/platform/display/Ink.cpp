/*
 * Makes colours and recolours brushes for drawing in a single tint. A tint replaces the hue but
 * keeps the transparency, be it of a plain colour, of each gradient stop or of each pixel of a
 * tile.
 */
#include "platform/display/Ink.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace velmora {

QColor colorOf(std::uint32_t rgb, double alpha)
{
    QColor color = QColor::fromRgb(rgb);
    if (alpha < 1)
        color.setAlphaF(static_cast<float>(std::max(alpha, 0.0)));
    return color;
}

QColor tinted(const QColor& color, Tint tint)
{
    return tint ? colorOf(*tint, color.alphaF()) : color;
}

QBrush tinted(const QBrush& brush, Tint tint)
{
    if (!tint)
        return brush;

    QBrush result;
    if (brush.gradient()) {
        QGradient gradient = *brush.gradient();
        for (const auto& [position, color] : brush.gradient()->stops())
            gradient.setColorAt(position, tinted(color, tint));
        result = gradient;
    } else if (brush.style() == Qt::TexturePattern) {
        QImage tile = brush.textureImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&tile);
        // Keeps the tile's alpha and takes the colour from the fill below, so clear pixels stay
        // clear.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(tile.rect(), colorOf(*tint));
        painter.end();
        result = tile;
    } else {
        result = QBrush(tinted(brush.color(), tint), brush.style());
    }
    // The brush was built anew, so it has lost the placing of its gradient or tiles.
    result.setTransform(brush.transform());
    return result;
}

} // namespace velmora
