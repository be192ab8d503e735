#pragma once

#include "platform/display/DisplayNode.h"

namespace velmora {

/// A filled outline. Nodes made from one path share its points and its bounds, so each costs little.
class PathNode : public DisplayNode {
public:
    explicit PathNode(QPainterPath path, QColor color = Qt::black) : _outline{std::move(path)}, _color(color) {}

    QColor color() const { return _color; }

private:
    Silhouette silhouette() const final { return {{&_outline, 1}, _color}; }

    PlacedOutline _outline;
    QColor _color;
};

} // namespace velmora
