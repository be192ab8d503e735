#pragma once

#include <QQuickImageProvider>

namespace velmora {

/// Draws "image://icon/<name>/<colour>": the SVG picture of that name, at the size asked for, all in one colour.
class IconProvider final : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace velmora
