#pragma once

#include <QQuickPaintedItem>

namespace velmora {

/// A painted item whose texture has the size that the item takes on screen, however the design surface is scaled.
class SharpPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    /// Window units per unit of this item.
    Q_PROPERTY(double pixelScale MEMBER _pixelScale WRITE setPixelScale)

public:
    explicit SharpPaintedItem(QQuickItem* parent = nullptr);

    void setPixelScale(double scale);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void fitTexture();

    double _pixelScale = 1;
};

} // namespace velmora
