/*
 * Reloads whenever the cache or the source changes, keeps the picture that arrives and paints it
 * as a brush over a rounded rectangle.
 */
#include "platform/ui/CachedImage.h"

#include <QPainter>

namespace velmora {

CachedImage::CachedImage(QQuickItem* parent) : SharpPaintedItem(parent)
{
    connect(this, &CachedImage::sourceChanged, this, &CachedImage::load);
}

void CachedImage::load()
{
    // Ended before anything else, so that a late answer for the former source cannot replace the
    // new picture.
    _loading.end();
    show({});
    if (auto* const cache = qobject_cast<ImageCache*>(_cache); cache && !_source.isEmpty())
        _loading = cache->load(_source).listen([this](const QImage& image) { show(image); }, [] {});
}

void CachedImage::show(const QImage& image)
{
    _image = image;
    update();
}

void CachedImage::paint(QPainter* painter)
{
    if (_image.isNull())
        return;
    // Scaled here, because a painter only interpolates and would make a large picture grainy.
    const QSizeF pixels = painter->deviceTransform().mapRect(boundingRect()).size();
    const QImage fitted = _image.scaled(pixels.toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QBrush brush(fitted);
    // The shift comes first and counts in pixels. A square picture in a 100 x 50 item on 200 x 100
    // pixels is fitted to 200 x 200, moved up by 50 and halved, which shows its middle.
    brush.setTransform(QTransform::fromScale(width() / pixels.width(), height() / pixels.height())
                           .translate((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), _radius, _radius);
}

} // namespace velmora
