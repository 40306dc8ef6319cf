#pragma once

#include <functional>
#include <vector>

#include <QRectF>
#include <QTransform>

#include "art/kit/Curve.h"

namespace vorda::art {

/// A region of the plane. Its outlines run clockwise and its holes anticlockwise, so shapes are
/// added simply by keeping the outlines of both.
class Shape {
public:
    Shape() = default;

    /// Outlines that all run the wrong way round are reversed.
    explicit Shape(std::vector<Curve> outlines);

    const std::vector<Curve>& Outlines() const { return outlines_; }
    QRectF Bounds() const;

    /// Overlaps count twice unless the shape is merged first.
    double Area() const;

    Shape At(Point offset) const;
    Shape At(double x, double y) const { return At({x, y}); }

    /// Moved to the station and turned so that its top points along the curve.
    Shape At(const Station& station) const { return Turned(station.heading).At(station.at); }
    Shape Centred() const { return At(-Bounds().center()); }
    Shape Turned(double degrees) const;
    Shape Scaled(double x, double y) const;
    Shape Scaled(double factor) const { return Scaled(factor, factor); }

    /// Leaning to the right by `lean` units for each unit of height.
    Shape Slanted(double lean) const;

    /// With every point moved by `move`; straight edges bend, in pieces no longer than `step`.
    Shape Warped(const std::function<Point(Point)>& move, double step = 2) const;

    /// The same region without overlaps, so that its outlines are its true edge.
    Shape Merged() const;

    Shape& operator+=(const Shape& other);

private:
    Shape Mapped(const QTransform& transform) const;

    std::vector<Curve> outlines_;
};

/// What either covers.
Shape operator+(Shape first, const Shape& second);

/// What only the first covers.
Shape operator-(const Shape& first, const Shape& second);

/// What both cover.
Shape operator&(const Shape& first, const Shape& second);

/// What one covers but not both.
Shape operator^(const Shape& first, const Shape& second);

}  // namespace vorda::art
