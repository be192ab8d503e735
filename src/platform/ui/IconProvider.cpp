/*
 * Renders an SVG resource on a transparent image and then recolours it.
 */
#include "platform/ui/IconProvider.h"

#include <QPainter>
#include <QSvgRenderer>

namespace velmora {

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // The id "play/ff0000" draws play.svg in #ff0000.
    QSvgRenderer picture(":/icons/" + id.section('/', 0, 0) + ".svg");
    if (!picture.isValid())
        return {};
    *size = requestedSize.isEmpty() ? picture.defaultSize()
                                    : picture.defaultSize().scaled(requestedSize, Qt::KeepAspectRatio);

    QImage image(*size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    // `SourceIn` keeps the opacity painted so far and replaces only the colour, so the fill takes
    // the shape of the picture, soft edges included.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor('#' + id.section('/', 1)));
    return image;
}

} // namespace velmora
