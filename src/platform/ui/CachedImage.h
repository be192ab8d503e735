#pragma once

#include "platform/ui/ImageCache.h"
#include "platform/ui/SharpPaintedItem.h"

#include <QPointer>

namespace velmora {

/// Shows a picture from the web, cropped to fill a rounded rectangle. It stays empty while there is none to show.
class CachedImage : public SharpPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QObject* cache MEMBER _cache NOTIFY sourceChanged)
    Q_PROPERTY(QUrl source MEMBER _source NOTIFY sourceChanged)
    Q_PROPERTY(double radius MEMBER _radius)

public:
    explicit CachedImage(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();

private:
    void load();
    void show(const QImage& image);

    QPointer<QObject> _cache;
    QUrl _source;
    double _radius = 0;
    QImage _image;
    Connection _loading;
};

} // namespace velmora
