/*
 * Records shapes as figures, each with a copy of the pen and fill in force at that moment, and
 * later measures, hit-tests and paints them from that record. The draw methods hand their shape to
 * `add`, which works out the ink bounds, drops a figure that has none, widens the total bounds and
 * then calls `_changed`. Strokes are turned into outlines by `strokeOf`, so that painting, hit
 * tests and `boundsUnder` work on the same area. Paths are built anew at each use and not stored.
 */
#include "platform/display/Graphics.h"

#include "platform/display/Geometry.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace velmora {

namespace {

using Figure = Graphics::Figure;

QPainterPath pathOf(const Figure& figure)
{
    QPainterPath path;
    if (const auto* line = std::get_if<QLineF>(&figure.shape)) {
        path.moveTo(line->p1());
        path.lineTo(line->p2());
    } else if (const auto* rect = std::get_if<QRectF>(&figure.shape)) {
        path.addRect(*rect);
    } else if (const auto* polygon = std::get_if<QPolygonF>(&figure.shape)) {
        path.addPolygon(*polygon);
        // Joins the last corner to the first, so that a stroke runs along that edge too.
        path.closeSubpath();
    } else {
        path = std::get<QPainterPath>(figure.shape);
    }
    return path;
}

QPen qtPen(const Pen& pen)
{
    // A round join reaches no further than half the pen's width around a corner, where a mitred
    // one could stick out far.
    return {pen.color, pen.width, Qt::SolidLine, pen.cap, Qt::RoundJoin};
}

QPainterPath strokeOf(const Figure& figure)
{
    return figure.pen ? QPainterPathStroker(qtPen(*figure.pen)).createStroke(pathOf(figure)) : QPainterPath();
}

QRectF strokeBounds(const QLineF& line, const Pen& pen)
{
    const double half = pen.width / 2;
    QPointF reach(half, half);
    // A round cap reaches half the width in every direction; the others depend on the line's
    // slope. From (0, 0) to (10, 0) with width 2, `along` is (1, 0): a flat cap reaches (0, 1),
    // giving x 0 to 10 and y -1 to 1, and a square one (1, 1), giving x -1 to 11.
    if (pen.cap != Qt::RoundCap) {
        const QPointF along = QPointF(std::abs(line.dx()), std::abs(line.dy())) * (half / line.length());
        reach = pen.cap == Qt::FlatCap ? along.transposed() : along.transposed() + along;
    }
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-reach.x(), -reach.y(), reach.x(), reach.y());
}

/// Lines and plain fills, which are nearly all of a score, are measured without building a path.
QRectF inkBounds(const Figure& figure)
{
    if (const auto* line = std::get_if<QLineF>(&figure.shape))
        return figure.pen ? strokeBounds(*line, *figure.pen) : QRectF();
    if (figure.pen)
        return unite(strokeOf(figure).boundingRect(), figure.fill ? pathOf(figure).boundingRect() : QRectF());
    if (!figure.fill)
        return {};
    // Can be returned as it is, because `drawRect` has normalized it.
    if (const auto* rect = std::get_if<QRectF>(&figure.shape))
        return *rect;
    if (const auto* polygon = std::get_if<QPolygonF>(&figure.shape))
        return polygon->boundingRect();
    return pathOf(figure).boundingRect();
}

/// Most fills are of a few plain colours, and one brush for each keeps every shape of a long score from holding a
/// brush of its own.
QBrush shared(const QBrush& fill)
{
    constexpr std::size_t MOST_KEPT = 16;
    thread_local std::vector<QBrush> kept;
    if (fill.style() != Qt::SolidPattern)
        return fill;
    if (const auto found = std::ranges::find(kept, fill); found != kept.end())
        return *found;
    // Once the list is full, further colours are still drawn but are not remembered, so the search
    // above stays short.
    if (kept.size() < MOST_KEPT)
        kept.push_back(fill);
    return fill;
}

} // namespace

void Graphics::setFill(const QBrush& fill)
{
    _fill = shared(fill);
}

void Graphics::setPen(const std::optional<Pen>& pen)
{
    // Written so that a width that is not a number also counts as no pen.
    _pen = pen && pen->width > 0 ? pen : std::nullopt;
}

void Graphics::drawLine(QPointF from, QPointF to)
{
    add({QLineF(from, to), _pen});
}

void Graphics::drawRect(const QRectF& rect)
{
    // A rectangle dragged out leftward or upward has negative sides, which `hasArea` would reject.
    add({rect.normalized(), _pen, _fill});
}

void Graphics::drawRoundedRect(const QRectF& rect, CornerRadii radii)
{
    QPainterPath path;
    double angle = 180;
    // Adds one corner, going clockwise from the left end of the top left one; `arcTo` itself draws
    // the straight edge up to where its arc begins.
    const auto turn = [&](QPointF corner, double radius, QPointF inward) {
        // Held to the shorter side: in a rectangle of 100 by 20, a radius of 15 gives a diameter
        // of 20, so a radius of 10.
        const double diameter = std::min({2 * radius, rect.width(), rect.height()});
        const QRectF circle = QRectF(corner, corner + inward * diameter).normalized();
        if (path.elementCount() == 0)
            path.moveTo(corner + QPointF(0, diameter / 2));
        if (diameter > 0)
            path.arcTo(circle, angle, -90);
        else
            path.lineTo(corner);
        angle -= 90;
    };
    turn(rect.topLeft(), radii.topLeft, {1, 1});
    turn(rect.topRight(), radii.topRight, {-1, 1});
    turn(rect.bottomRight(), radii.bottomRight, {-1, -1});
    turn(rect.bottomLeft(), radii.bottomLeft, {1, -1});
    path.closeSubpath();
    drawPath(path);
}

void Graphics::drawCircle(QPointF center, double radius)
{
    QPainterPath path;
    path.addEllipse(center, radius, radius);
    drawPath(path);
}

void Graphics::drawPolygon(QPolygonF corners)
{
    add({std::move(corners), _pen, _fill});
}

void Graphics::drawPath(const QPainterPath& path)
{
    add({path, _pen, _fill});
}

void Graphics::clear()
{
    // Pen and fill are forgotten even if nothing was drawn, but listeners hear only of a drawing
    // that vanished.
    clearPen();
    clearFill();
    if (_figures.empty())
        return;
    _figures.clear();
    _bounds = {};
    _changed();
}

QRectF Graphics::boundsUnder(const QTransform& transform) const
{
    QRectF bounds;
    for (const Figure& figure : _figures) {
        // A thin line from (0, 0) to (10, 10), turned by 45 degrees, stays thin, while its square
        // bounds would map to a width of about 14.
        bounds = unite(bounds, transform.map(strokeOf(figure)).boundingRect());
        if (figure.fill)
            bounds = unite(bounds, transform.map(pathOf(figure)).boundingRect());
    }
    return bounds;
}

bool Graphics::contains(QPointF point) const
{
    return std::ranges::any_of(_figures, [point](const Figure& figure) {
        // The cheap test comes first and spares building paths for figures that lie elsewhere.
        return figure.bounds.contains(point) &&
               ((figure.fill && pathOf(figure).contains(point)) || strokeOf(figure).contains(point));
    });
}

void Graphics::paint(QPainter& painter, Tint tint) const
{
    for (const Figure& figure : _figures) {
        if (figure.fill)
            painter.fillPath(pathOf(figure), tinted(*figure.fill, tint));
        // Qt's quick way of stroking lines up to a pixel wide makes them too pale; filling their outline does not.
        if (figure.pen)
            painter.fillPath(strokeOf(figure), tinted(figure.pen->color, tint));
    }
}

void Graphics::add(Figure figure)
{
    figure.bounds = inkBounds(figure);
    if (!hasArea(figure.bounds))
        return;
    _bounds = unite(_bounds, figure.bounds);
    _figures.push_back(std::move(figure));
    // Called last, so that the callback finds the new figure and the new bounds in place.
    _changed();
}

} // namespace velmora
