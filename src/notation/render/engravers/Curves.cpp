/*
 * Turns a Bézier curve into a filled shape whose thickness varies along its course. `render` walks
 * the curve at even steps of t, takes the place from `getPoint` and the direction from
 * `getDerivative`, and sets both sides off by what the profile gives there. Sine and Gaussian are
 * the two profiles.
 */
#include "notation/render/engravers/Curves.h"

#include <cmath>
#include <numbers>

namespace velmora::notation {

QPointF CubicBezier::getPoint(double t) const
{
    const double u = 1 - t;
    return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

QPointF CubicBezier::getDerivative(double t) const
{
    const double u = 1 - t;
    return 3 * u * u * (points[1] - points[0]) + 6 * u * t * (points[2] - points[1]) +
           3 * t * t * (points[3] - points[2]);
}

void CubicBezier::translate(double dx, double dy)
{
    for (QPointF& point : points)
        point += QPointF(dx, dy);
}

double Sine::eval(double t) const
{
    return std::sin(std::numbers::pi * t) * _height;
}

double Gaussian::eval(double t) const
{
    return _height * std::exp(-(t - _centre) * (t - _centre) / (2 * _width * _width));
}

void InflatedBezier::render(Graphics& graphics, const CubicBezier& curve, const ISmoothingFunction& profile)
{
    constexpr int STEPS = 100;

    // Out along one side and back along the other.
    QPolygonF outline(2 * STEPS + 1);
    // Step 1 fills corners 1 and 200, step 100 fills 100 and 101, so the outline closes back at
    // the first anchor.
    QPointF* corners = outline.data();
    corners[0] = curve.points.front();
    for (int step = 1; step <= STEPS; ++step) {
        const double t = static_cast<double>(step) / STEPS;
        const QPointF point = curve.getPoint(t);
        const QPointF course = curve.getDerivative(t);
        const double speed = std::sqrt(QPointF::dotProduct(course, course));
        // Where the derivative is zero, as at t = 1 when the last control point lies on the
        // anchor, there is no direction to divide by, and both sides meet on the curve.
        const QPointF across = speed > 0 ? QPointF(-course.y(), course.x()) * (profile.eval(t) / speed) : QPointF();
        corners[step] = point + across;
        corners[2 * STEPS + 1 - step] = point - across;
    }
    graphics.drawPolygon(std::move(outline));
}

} // namespace velmora::notation
