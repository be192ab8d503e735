#pragma once

#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace velmora {

/// An outline drawn moved by `offset`, so that one outline can stand in many places.
struct PlacedOutline {
    QPainterPath path;
    QPointF offset;
};

/// False for a rectangle without width or height, and for one that lies nowhere because a value is not finite.
inline bool hasArea(const QRectF& rect)
{
    return rect.width() > 0 && rect.height() > 0 && std::isfinite(rect.right() + rect.bottom());
}

/// The smallest rectangle around both, leaving out one that has no area.
inline QRectF unite(const QRectF& a, const QRectF& b)
{
    if (!hasArea(b))
        return a;
    if (!hasArea(a))
        return b;
    return {QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
            QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()))};
}

} // namespace velmora
