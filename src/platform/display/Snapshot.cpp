/*
 * Renders part of a node into a new image, giving a null image if the size is unusable or memory
 * runs out.
 */
#include "platform/display/Snapshot.h"

#include "platform/display/Geometry.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {

/// QPainter cannot reach further.
constexpr double MAX_SIDE = 32'767;

} // namespace

QImage snapshot(const DisplayNode& node, const QRectF& area, double scale, QColor background)
{
    const QSizeF size = area.size() * scale;
    if (!hasArea({area.topLeft(), size}) || size.width() > MAX_SIDE || size.height() > MAX_SIDE)
        return {};
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(background);
    QPainter painter(&image);
    // The later call acts on points first: with an area starting at (5, 5) and a scale of 2, (6,
    // 5) lands on pixel (2, 0).
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    node.paint(painter);
    return image;
}

} // namespace velmora
