/*
 * Turns path notation and formulas into lists of points, and measures such lists. Notation passes
 * through a reader into a Qt path, which is scaled and flattened into a curve for each drawn
 * subpath; arcs, waves and the like are sampled from a function of t between 0 and 1. Track adds
 * up the lengths along a finished curve, and its lookups by t share one interpolation by distance.
 */
#include "art/kit/Curve.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <QPainterPath>
#include <QTransform>
#include <QtMath>

namespace vorda::art {
namespace {

/// How far a chord may stray from the curve that it stands for: a fifth of a pixel at 3000.
constexpr double kTolerance = 0.014;

/// Reads path notation from left to right.
class NotationReader {
public:
    explicit NotationReader(std::string_view notation) : rest_(notation) {}

    // Numbers without a letter repeat the last command, except that after M they draw lines: "M0 0
    // 5 0" moves to the origin, then draws to (5, 0).
    QPainterPath Read() {
        char command = 'M';
        while (SkipSpaces()) {
            if (std::isalpha(rest_.front()) != 0) {
                command = rest_.front();
                rest_.remove_prefix(1);
            }
            Obey(command);
            command = command == 'M' ? 'L' : command;
        }
        return path_;
    }

private:
    bool SkipSpaces() {
        // If nothing but spaces is left, the search gives npos, which the minimum turns into the
        // whole length.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        return !rest_.empty();
    }

    // Parsing stops at the first character that cannot belong to the number, so "0H5" needs no
    // space before the H.
    double ReadNumber() {
        SkipSpaces();
        double number = 0;
        const char* end = std::from_chars(rest_.begin(), rest_.end(), number).ptr;
        Q_ASSERT_X(end != rest_.begin(), "Trace", "a number is missing");
        rest_ = {end, rest_.end()};
        return number;
    }

    Point ReadPoint() {
        const double x = ReadNumber();
        return {x, ReadNumber()};
    }

    void ReadCubic(Point firstHandle) {
        // This has a statement of its own because C++ does not fix the order in which the
        // arguments of a call are evaluated.
        lastHandle_ = ReadPoint();
        path_.cubicTo(firstHandle, lastHandle_, ReadPoint());
    }

    void Obey(char command) {
        const Point pen = path_.currentPosition();
        switch (command) {
            case 'M':
                return path_.moveTo(ReadPoint());
            case 'L':
                return path_.lineTo(ReadPoint());
            case 'H':
                return path_.lineTo(ReadNumber(), pen.y());
            case 'V':
                return path_.lineTo(pen.x(), ReadNumber());
            case 'Q':
                lastHandle_ = ReadPoint();
                return path_.quadTo(lastHandle_, ReadPoint());
            case 'C':
                return ReadCubic(ReadPoint());
            case 'S':
                // The first handle is the last one mirrored in the pen: pen (3, 2) and handle (3,
                // -0.4) give (3, 4.4). Straight commands leave the old handle in place, so S
                // belongs directly after a curve.
                return ReadCubic(2 * pen - lastHandle_);
            default:
                return path_.closeSubpath();
        }
    }

    std::string_view rest_;
    QPainterPath path_;
    Point lastHandle_;
};

}  // namespace

double Sin(double degrees) {
    return std::sin(qDegreesToRadians(degrees));
}

double Cos(double degrees) {
    return std::cos(qDegreesToRadians(degrees));
}

double Length(Point vector) {
    return std::sqrt(Point::dotProduct(vector, vector));
}

double Bearing(Point vector) {
    // Up is negative y, hence the sign: (0, -1) gives 0 and (1, 0) gives 90.
    return qRadiansToDegrees(std::atan2(vector.x(), -vector.y()));
}

Point Polar(double radius, double degrees) {
    return {radius * Sin(degrees), -radius * Cos(degrees)};
}

Point Normal(Point direction) {
    // The lower limit on the length turns a zero direction into a zero vector instead of dividing
    // by zero.
    return Point(direction.y(), -direction.x()) / std::max(Length(direction), 1e-12);
}

// `steps` must be at least 1, or t becomes 0 / 0.
Curve Sample(int steps, const std::function<Point(double)>& pointAt) {
    Curve curve;
    for (int step = 0; step <= steps; ++step) {
        curve.push_back(pointAt(static_cast<double>(step) / steps));
    }
    return curve;
}

Curve Arc(double radius, double from, double to) {
    return Spiral(radius, radius, from, to);
}

Curve Spiral(double startRadius, double endRadius, double from, double to) {
    // A chord over a small angle a strays from its circle by about r * a * a / 8, which is solved
    // here for the steps per radian. The larger radius decides. At radius 100 that is 29.9, so a
    // full circle takes 188 steps.
    const double stepsPerRadian = std::sqrt(std::max(startRadius, endRadius) / (8 * kTolerance));
    const int steps = 1 + qFloor(qDegreesToRadians(std::abs(to - from)) * stepsPerRadian);
    return Sample(steps, [=](double t) {
        return Polar(std::lerp(startRadius, endRadius, t), std::lerp(from, to, t));
    });
}

Curve Wave(double width, double amplitude, double cycles) {
    return Sample(qCeil(cycles * (16 + 9 * std::sqrt(amplitude))), [=](double t) {
        return Point(width * (t - 0.5), amplitude * Sin(360 * cycles * (t - 0.5)));
    });
}

Curve Zigzag(double width, double amplitude, int legs) {
    // With one step to a leg, the samples fall where the cosine is 1 or -1, which are the corners.
    return Sample(
        legs, [=](double t) { return Point(width * (t - 0.5), amplitude * Cos(180 * legs * t)); });
}

Curve Loops(double width, double radius, int loops) {
    // A step turns by 5 degrees. The circling starts at the bottom and runs anticlockwise, so it
    // goes against the drift to the right at the top and closes the loops there.
    return Sample(72 * loops, [=](double t) {
        return Point(width * (t - 0.5), 0) + Polar(radius, 180 - 360 * loops * t);
    });
}

std::vector<Curve> TraceAll(std::string_view notation, double scale) {
    // Qt flattens curves for the size at which they are drawn, so ask for a large one.
    constexpr double kZoom = 24;
    // Scaling comes before flattening, so that the points suit the final size.
    const QPainterPath path = NotationReader(notation).Read() * QTransform::fromScale(scale, scale);
    std::vector<Curve> curves;
    for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(kZoom, kZoom))) {
        Curve& curve = curves.emplace_back();
        for (const Point& point : polygon) {
            curve.push_back(point / kZoom);
        }
    }
    return curves;
}

Curve Trace(std::string_view notation) {
    // The notation must draw at least one curve.
    return TraceAll(notation).front();
}

Curve Joined(Curve first, const Curve& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Curve Reversed(Curve curve) {
    std::reverse(curve.begin(), curve.end());
    return curve;
}

Curve Closed(Curve curve) {
    curve.push_back(curve.front());
    return curve;
}

Curve Subdivided(const Curve& curve, double step) {
    Curve result{curve.front()};
    for (const Point& to : curve) {
        const Point from = result.back();
        // The small allowance keeps rounding from adding a piece: a length of 10 at step 5 stays
        // at two. Repeated points give no pieces and drop out, as does the first point, which is
        // already in the result.
        const int pieces = qCeil(Length(to - from) / step - 1e-6);
        for (int piece = 1; piece <= pieces; ++piece) {
            result.push_back(from + (to - from) * piece / pieces);
        }
    }
    return result;
}

double ClockwiseArea(const Curve& outline) {
    double area = 0;
    // Starting from the last point counts the closing side, whether or not the curve repeats its
    // first point.
    Point from = outline.back();
    for (const Point& to : outline) {
        area += (from.x() * to.y() - to.x() * from.y()) / 2;
        from = to;
    }
    return area;
}

// `distances_[i]` is the length of the line up to point i. The braces give the list a first
// element of 0. Lookups need a curve of at least two points.
Track::Track(Curve curve) : curve_(std::move(curve)), distances_{0} {
    for (std::size_t i = 1; i < curve_.size(); ++i) {
        distances_.push_back(distances_.back() + Length(curve_[i] - curve_[i - 1]));
    }
}

Station Track::At(double t) const {
    // The heading is taken over a short stretch, so that it turns gradually past each point.
    constexpr double kReach = 2;
    const double distance = t * Distance();
    const Point ahead = PointAt(distance + kReach) - PointAt(distance - kReach);
    return {PointAt(distance), Bearing(ahead), t};
}

Point Track::Beside(double t, double left) const {
    const Station station = At(t);
    return station.at + Polar(left, station.heading - 90);
}

Point Track::PointAt(double distance) const {
    // Leaving both ends out of the search keeps i between 1 and the last index, so distances off
    // the curve extend its first or last segment. With distances 0, 3 and 7, a distance of 9 gives
    // i = 2 and a fraction of 1.5. At relies on this for headings at the ends.
    const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const auto i = static_cast<std::size_t>(after - distances_.begin());
    const double span = std::max(distances_[i] - distances_[i - 1], 1e-12);
    return curve_[i - 1] + (curve_[i] - curve_[i - 1]) * ((distance - distances_[i - 1]) / span);
}

}  // namespace vorda::art
