/*
 * Works out the texture's size anew when the item's size or pixel scale changes, and then
 * repaints.
 */
#include "platform/ui/SharpPaintedItem.h"

#include "platform/core/Number.h"

#include <algorithm>
#include <cmath>

namespace velmora {

SharpPaintedItem::SharpPaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SharpPaintedItem::setPixelScale(double scale)
{
    _pixelScale = scale;
    fitTexture();
}

void SharpPaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        fitTexture();
}

void SharpPaintedItem::fitTexture()
{
    constexpr int LARGEST_SIDE = 8192;
    const auto pixels = [&](double length) {
        // 100 units at a scale of 1.5 take 150 pixels. An item without extent still asks for one
        // pixel, and 3000 units at a scale of 3 stop at 8192.
        return std::clamp(toInt(std::round(length * _pixelScale)), 1, LARGEST_SIDE);
    };
    setTextureSize({pixels(width()), pixels(height())});
    update();
}

} // namespace velmora
