#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <QPointF>

namespace vorda::art {

// Art is drawn around the origin, roughly from -100 to 100, with y pointing down. Angles are in
// degrees, clockwise from twelve o'clock.

using Point = QPointF;

/// A line through points so close together that its corners do not show at 3000 pixels.
using Curve = std::vector<Point>;

/// A number for each `t` from 0 at the start of a curve to 1 at its end.
using Profile = std::function<double(double t)>;

double Sin(double degrees);
double Cos(double degrees);
double Length(Point vector);
double Bearing(Point vector);
Point Polar(double radius, double degrees);

/// The unit vector to the left of `direction`: outwards, on a clockwise outline.
Point Normal(Point direction);

/// `pointAt` at `steps` + 1 evenly spaced values from 0 to 1.
Curve Sample(int steps, const std::function<Point(double t)>& pointAt);
Curve Arc(double radius, double from, double to);
Curve Spiral(double startRadius, double endRadius, double from, double to);

/// Level lines centred on the origin.
Curve Wave(double width, double amplitude, double cycles);
Curve Zigzag(double width, double amplitude, int legs);
Curve Loops(double width, double radius, int loops);

/// The curves of a drawing in path notation: the absolute commands M, L, H, V, Q, C, S and Z.
std::vector<Curve> TraceAll(std::string_view notation, double scale = 1);
Curve Trace(std::string_view notation);

Curve Joined(Curve first, const Curve& second);
Curve Reversed(Curve curve);
Curve Closed(Curve curve);

/// The same line with no segment longer than `step`, ready to be bent.
Curve Subdivided(const Curve& curve, double step);

/// The area that a closed curve encloses; negative if it runs anticlockwise.
double ClockwiseArea(const Curve& outline);

/// A place on a curve.
struct Station {
    Point at;
    double heading = 0;
    double t = 0;
};

/// Measures a curve, so that places on it can be found by distance.
class Track {
public:
    explicit Track(Curve curve);

    double Distance() const { return distances_.back(); }
    Station At(double t) const;

    /// The point `left` units to the left of the place at `t`.
    Point Beside(double t, double left) const;

private:
    Point PointAt(double distance) const;

    Curve curve_;
    std::vector<double> distances_;
};

}  // namespace vorda::art
