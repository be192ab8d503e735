#pragma once

#include "platform/display/Ink.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QPainter;

namespace velmora {

struct Pen {
    double width = 1;
    QColor color = Qt::black;
    Qt::PenCapStyle cap = Qt::RoundCap;
};

struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
};

/// The vector drawing of a display node. Pen and fill stay as set until they are changed; at first there is neither.
class Graphics {
public:
    /// One thing drawn, with the pen and fill it was drawn with.
    struct Figure {
        std::variant<QLineF, QRectF, QPolygonF, QPainterPath> shape;
        std::optional<Pen> pen;
        std::optional<QBrush> fill;
        /// Around the ink, the stroke included.
        QRectF bounds;
    };

    explicit Graphics(std::function<void()> changed) : _changed(std::move(changed)) {}

    /// A pen without a positive width is no pen.
    void setPen(const std::optional<Pen>& pen);
    /// A colour, a gradient, or an image that is repeated as tiles.
    void setFill(const QBrush& fill);
    void clearPen() { _pen.reset(); }
    void clearFill() { _fill.reset(); }

    void drawLine(QPointF from, QPointF to);
    void drawRect(const QRectF& rect);
    void drawRoundedRect(const QRectF& rect, CornerRadii radii);
    void drawCircle(QPointF center, double radius);
    void drawPolygon(QPolygonF corners);
    void drawPath(const QPainterPath& path);

    /// Makes room for `figures` more, for a drawing that knows how many it will have.
    void reserve(std::size_t figures) { _figures.reserve(_figures.size() + figures); }

    /// Erases the drawing and forgets pen and fill.
    void clear();

    const std::vector<Figure>& figures() const { return _figures; }
    QRectF bounds() const { return _bounds; }
    /// Exact under any transform, where the mapped `bounds` would be too large.
    QRectF boundsUnder(const QTransform& transform) const;
    /// A transparent fill counts.
    bool contains(QPointF point) const;
    void paint(QPainter& painter, Tint tint) const;

private:
    void add(Figure figure);

    std::function<void()> _changed;
    std::optional<Pen> _pen;
    std::optional<QBrush> _fill;
    std::vector<Figure> _figures;
    QRectF _bounds;
};

} // namespace velmora
