#pragma once

#include "platform/core/Scope.h"
#include "platform/display/DisplayNode.h"

#include <QImage>

#include <unordered_map>

namespace velmora {

/// The picture of a node, of which only what has changed is painted again.
class CachedBitmap {
public:
    /// The node may go first, but then nothing must be refreshed.
    explicit CachedBitmap(DisplayNode& source);

    /// Brings the image up to date at `scale` pixels a unit, and tells whether that changed it.
    bool refresh(double scale);

    /// Null if there is nothing to show.
    const QImage& image() const { return _image; }
    /// Where the image lies, counted from the node's origin.
    QRect pixels() const { return _pixels; }

private:
    QRect pixelsOf(const QRectF& area) const;
    void noteDamage(const DisplayNode& node);
    void notePlaces(const DisplayNode& node, const QTransform& toSource);

    const DisplayNode& _source;
    QImage _image;
    QRect _pixels;
    double _scale = 0;
    // These are in the source's coordinates.
    std::unordered_map<const DisplayNode*, QRectF> _paintedAt;
    QRectF _damage;
    QRectF _damageBeforeLastChange;
    Scope _scope;
};

} // namespace velmora
