/*
 * Builds basic regions by listing the points of closed outlines and handing them to Shape, whose
 * constructor settles which way they run. Single outlines go through Polygon, while Ring and
 * Islands pass several together because a hole must keep running against the outer edge. Bearings
 * are in degrees, clockwise from straight up, with y growing downwards. For Islands, Survey
 * samples a height field and links its zero crossings cell by cell, then TakeShores follows those
 * links into closed curves.
 */
#include "art/kit/Primitives.h"

#include <array>
#include <map>

#include <QtMath>

namespace vorda::art {
namespace {

/// Cuts every corner off a closed outline.
Curve Smoothed(const Curve& outline) {
    // Each side gives way to its points at one quarter and three quarters, so a side from 0 to 8
    // leaves 2 and 6. Starting from the last point includes the closing side, which requires a
    // non-empty outline.
    Curve result;
    Point from = outline.back();
    for (const Point& to : outline) {
        result.push_back(0.75 * from + 0.25 * to);
        result.push_back(0.25 * from + 0.75 * to);
        from = to;
    }
    return result;
}

/// Follows the zero line of a height field from cell to cell of a grid.
class Survey {
public:
    // The side count is odd, so a node falls on the origin. A reach of 100 with cells of 10 gives
    // 23 nodes a side: samples out to 100 and a sunken rim at 110.
    Survey(double reach, double cell, const std::function<double(Point)>& height)
        : cell_(cell), side_(2 * qCeil(reach / cell) + 3) {
        for (int node = 0; node < side_ * side_; ++node) {
            // The rim of the grid is sunk, so that every shore closes.
            const bool onRim =
                node < side_ || node >= side_ * (side_ - 1) || (node + 1) % side_ < 2;
            heights_.push_back(onRim ? -1e3 : height(Position(node)));
        }
        // Nodes in the last column form cells that wrap to the next row, but these touch only rim
        // nodes below zero and so add no steps.
        for (int node = 0; node + side_ + 1 < side_ * side_; ++node) {
            CrossCell({node, node + 1, node + side_ + 1, node + side_});
        }
    }

    std::vector<Curve> TakeShores() {
        std::vector<Curve> shores;
        // Extracting a step uses it up, so a shore ends when it returns to its first crossing, and
        // the outer loop then starts on another. This empties the map.
        while (!steps_.empty()) {
            Curve shore;
            for (auto step = steps_.extract(steps_.begin()); step;
                 step = steps_.extract(step.mapped())) {
                const auto [land, sea] = step.key();
                // Linear interpolation finds the zero point: heights of 3 and -1 put it 0.75 of
                // the way to the sea node. Land is above zero and sea is not, so the divisor is
                // positive.
                const double share = Height(land) / (Height(land) - Height(sea));
                shore.push_back(Position(land) + (Position(sea) - Position(land)) * share);
            }
            shores.push_back(Smoothed(shore));
        }
        return shores;
    }

private:
    /// Two neighbouring nodes, the first above zero and the second not.
    using Crossing = std::pair<int, int>;

    double Height(int node) const { return heights_[static_cast<std::size_t>(node)]; }

    Point Position(int node) const {
        const int row = node / side_;
        const double middle = (side_ - 1) / 2.0;
        return cell_ * Point(node % side_ - middle, row - middle);
    }

    // Corners come clockwise, and each step leads from a land-to-sea side to the side where land
    // resumes. The next cell sees that second side in the opposite direction, as land to sea, so
    // the value here is a key there. Shores therefore run clockwise round land and anticlockwise
    // round lakes.
    void CrossCell(const std::array<int, 4>& corners) {
        const auto corner = [&](std::size_t i) { return corners[i % 4]; };
        for (std::size_t land = 0; land < 4; ++land) {
            if (Height(corner(land)) > 0 && Height(corner(land + 1)) <= 0) {
                std::size_t sea = land + 1;
                // The search ends at the starting land corner at the latest. If only corner 0 is
                // land, the step goes from side 0-1 to side 0-3; with land at 0 and 2, each sea
                // corner is cut off and the land stays joined.
                while (Height(corner(sea + 1)) <= 0) {
                    ++sea;
                }
                steps_[{corner(land), corner(land + 1)}] = {corner(sea + 1), corner(sea)};
            }
        }
    }

    double cell_;
    int side_;
    std::vector<double> heights_;
    std::map<Crossing, Crossing> steps_;
};

}  // namespace

Shape Polygon(Curve corners) {
    return Shape(std::vector<Curve>{std::move(corners)});
}

Shape Path(std::string_view notation) {
    Shape shape;
    // Each outline becomes a shape of its own and is turned clockwise separately, so one drawn
    // inside another adds area and does not cut a hole.
    for (Curve& outline : TraceAll(notation)) {
        shape += Polygon(std::move(outline));
    }
    return shape;
}

Shape Symmetric(std::string_view half, double scale) {
    const Curve drawn = TraceAll(half, scale).front();
    // Reversing the copy makes it carry on from where the drawn half ends. Only the first curve of
    // the notation is used, and there must be one.
    Curve mirrored = Reversed(drawn);
    for (Point& point : mirrored) {
        point.setX(-point.x());
    }
    return Polygon(Joined(drawn, mirrored));
}

Shape Circle(double radius) {
    return Polygon(Arc(radius, 0, 360));
}

Shape Circle(double x, double y, double radius) {
    return Circle(radius).At(x, y);
}

Shape Ellipse(double xRadius, double yRadius) {
    // Scaling down from the longer radius keeps both factors at or below 1: radii of 40 and 20 use
    // a circle of 40 scaled by 1 and 0.5. At least one radius must be above zero.
    const double longer = std::max(xRadius, yRadius);
    return Circle(longer).Scaled(xRadius / longer, yRadius / longer);
}

Shape Ring(double outerRadius, double width) {
    // The inner arc runs backwards to form the hole. Both go into one Shape, because a separate
    // Polygon would turn the inner one clockwise and fill it.
    return Shape(std::vector{Arc(outerRadius, 0, 360), Arc(outerRadius - width, 360, 0)});
}

Shape Sector(double radius, double from, double to) {
    return Polygon(Joined(Arc(radius, from, to), {Point()}));
}

Shape Box(double width, double height, double cornerRadius) {
    Curve outline;
    for (const double start : {0, 90, 180, 270}) {
        // The signs place the corner centres at top right, bottom right, bottom left and top left,
        // matching the quarter turn that each arc covers.
        const Point centre((start < 180 ? 1 : -1) * (width / 2 - cornerRadius),
                           (Cos(start + 45) > 0 ? -1 : 1) * (height / 2 - cornerRadius));
        for (const Point& point : Arc(cornerRadius, start, start + 90)) {
            outline.push_back(centre + point);
        }
    }
    return Polygon(outline);
}

Shape Rect(double left, double top, double right, double bottom) {
    return Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

Shape Diamond(double xRadius, double yRadius) {
    return Polygon({{0, -yRadius}, {xRadius, 0}, {0, yRadius}, {-xRadius, 0}});
}

Shape Regular(int sides, double radius) {
    return Polygon(Sample(sides, [=](double t) { return Polar(radius, 360 * t); }));
}

Shape Star(int points, double outerRadius, double innerRadius) {
    return Polygon(Sample(2 * points, [=](double t) {
        // At t = k / (2 * points) the cosine is that of 180k degrees, so even corners take the
        // outer radius and odd ones the inner.
        return Polar(Cos(360 * points * t) > 0 ? outerRadius : innerRadius, 360 * t);
    }));
}

Shape Scallop(int lobes, double radius) {
    // Neighbouring lobe centres lie 2 * hub * Sin(180 / lobes) apart, and a lobe's radius is 1.12
    // times half of that, so lobes overlap. For 6 lobes and a radius of 100, the hub is about 64
    // and each lobe about 36.
    const double spread = 1.12 * Sin(180.0 / lobes);
    const double hub = radius / (1 + spread);
    Shape shape = Regular(lobes, hub);
    for (int lobe = 0; lobe < lobes; ++lobe) {
        shape += Circle(radius - hub).At(Polar(hub, 360.0 * lobe / lobes));
    }
    return shape.Merged();
}

Shape Ripple(int waves, double radius, double depth) {
    return Radial([=](double degrees) { return radius + depth * Cos(waves * degrees); });
}

// Samples are half a degree apart. The function should agree at 0 and 360 degrees, or the outline
// closes with a jump; Ripple meets this through its whole number of waves.
Shape Radial(const std::function<double(double)>& radiusAt) {
    return Polygon(Sample(720, [&](double t) { return Polar(radiusAt(360 * t), 360 * t); }));
}

Shape Islands(double reach, double cell, const std::function<double(Point)>& height) {
    return Shape(Survey(reach, cell, height).TakeShores());
}

}  // namespace vorda::art
