#pragma once

#include "platform/display/Graphics.h"

#include <array>

namespace velmora::notation {

struct CubicBezier {
    /// Anchor, two control points, anchor.
    std::array<QPointF, 4> points;

    QPointF getPoint(double t) const;
    QPointF getDerivative(double t) const;
    void translate(double dx, double dy);
};

/// Half the thickness of a stroke along its course, for t from 0 to 1.
class ISmoothingFunction {
public:
    virtual double eval(double t) const = 0;

protected:
    ~ISmoothingFunction() = default;
};

/// Pointed at both ends.
class Sine final : public ISmoothingFunction {
public:
    explicit Sine(double height) : _height(height) {}

    double eval(double t) const override;

private:
    double _height;
};

class Gaussian final : public ISmoothingFunction {
public:
    explicit Gaussian(double height = 4, double centre = 0.5, double width = 0.2)
        : _height(height), _centre(centre), _width(width)
    {}

    double eval(double t) const override;

private:
    double _height;
    double _centre;
    double _width;
};

namespace InflatedBezier {

/// Draws the outline of a curve that swells by `profile`, with the fill that `graphics` has.
void render(Graphics& graphics, const CubicBezier& curve, const ISmoothingFunction& profile = Sine(0.75));

} // namespace InflatedBezier

} // namespace velmora::notation
