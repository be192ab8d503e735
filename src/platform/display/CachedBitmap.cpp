/*
 * Keeps a painted image of a node and gathers, from the node's change events, the area that has
 * gone stale. `refresh` repaints that area alone, or everything when the scale or the pixel
 * rectangle has changed, and then records where each node lies. Those places let the next change
 * also cover what a node has left behind.
 */
#include "platform/display/CachedBitmap.h"

#include "platform/display/Geometry.h"

#include <QPainter>

namespace velmora {

CachedBitmap::CachedBitmap(DisplayNode& source) : _source(source)
{
    _scope.on(source, DisplayEvent::LOOK_CHANGED, [this](const DisplayEvent& change) {
        // A new child sends LOOK_CHANGED for its parent first and ADDED next; the damage kept here
        // lets the second handler replace the parent's whole area with the child's.
        _damageBeforeLastChange = _damage;
        noteDamage(*change.target);
    });
    // A new child has just been announced as a change of its whole parent.
    _scope.on(source, DisplayEvent::ADDED, [this](const DisplayEvent& addition) {
        if (addition.target != &_source)
            _damage = unite(_damageBeforeLastChange, addition.target->boundsIn(_source));
    });
}

bool CachedBitmap::refresh(double scale)
{
    const QRectF damage = std::exchange(_damage, {});
    const bool isRescaled = std::exchange(_scale, scale) != scale;
    if (!isRescaled && !hasArea(damage))
        return false;

    const QRect pixels = pixelsOf(_source.bounds());
    const bool isNew = std::exchange(_pixels, pixels) != pixels || isRescaled;
    if (isNew)
        _image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (_image.isNull())
        return true;

    QPainter painter(&_image);
    painter.translate(-pixels.topLeft());
    const QRect stale = isNew ? pixels : pixelsOf(damage);
    painter.setClipRect(stale);
    // Blending transparent over the old pixels would leave them as they were, so the clearing has
    // to replace them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(stale, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.scale(scale, scale);
    _source.paint(painter);

    // Starts afresh, so that no removed node keeps an entry.
    _paintedAt.clear();
    notePlaces(_source, {});
    return true;
}

QRect CachedBitmap::pixelsOf(const QRectF& area) const
{
    // No screen shows more, and no texture need hold it.
    constexpr QRectF REACH(-2048, -2048, 10'240, 8192);
    if (!hasArea(area))
        return {};
    // A pixel of margin on each side leaves room for smoothed edges: 10 to 20 at scale 2 becomes
    // 19 to 41.
    return QTransform::fromScale(_scale, _scale)
        .mapRect(area)
        .adjusted(-1, -1, 1, 1)
        .intersected(REACH)
        .toAlignedRect();
}

void CachedBitmap::noteDamage(const DisplayNode& node)
{
    _damage = unite(_damage, node.boundsIn(_source));
    if (const auto old = _paintedAt.find(&node); old != _paintedAt.end())
        _damage = unite(_damage, old->second);
}

void CachedBitmap::notePlaces(const DisplayNode& node, const QTransform& toSource)
{
    _paintedAt[&node] = toSource.mapRect(node.bounds());
    for (const auto& child : node.children())
        notePlaces(*child, child->transformToParent() * toSource);
}

} // namespace velmora
