#pragma once

#include "platform/display/DisplayNode.h"

#include <QImage>

namespace velmora {

/// Paints `area` of a node's own coordinates at `scale` pixels a unit. Null when the area is empty or too large.
QImage snapshot(const DisplayNode& node, const QRectF& area, double scale = 1, QColor background = Qt::transparent);

} // namespace velmora
