/*
 * Turns curves into bands and moves the edges of shapes. Both rest on OffsetOutline, which shifts
 * each corner of a closed outline sideways and joins the shifted sides. Offset merges its input
 * before this and clips the result afterwards, while Widened leaves overlaps in place. Taper and
 * its relatives instead sample points on both sides of a track, and the decorative bands are
 * differences between insets.
 */
#include "art/kit/Strokes.h"

#include <algorithm>
#include <cmath>

#include <QtMath>

#include "art/kit/Clipper.h"
#include "art/kit/Primitives.h"

namespace vorda::art {
namespace {

enum class Join { Round, Sharp };

/// A point of a closed outline, with the sides that arrive at it and leave it.
struct Corner {
    // The sides are vectors in the direction of travel, not end points.
    Point at;
    Point in;
    Point out;

    double ShorterSide() const { return std::min(Length(in), Length(out)); }
};

std::vector<Corner> Corners(const Curve& outline) {
    // Points that nearly coincide would give a side with no trustworthy direction.
    const auto coincide = [](Point a, Point b) { return Length(a - b) < 0.05; };
    Curve points = outline;
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    // The list is cyclic, so its ends must be compared as well. A curve with fewer than two
    // distinct points yields no corners.
    while (points.size() > 1 && coincide(points.front(), points.back())) {
        points.pop_back();
    }
    std::vector<Corner> corners;
    const std::size_t count = points.size();
    for (std::size_t i = 0; count > 1 && i < count; ++i) {
        corners.push_back({points[i], points[i] - points[(i + count - 1) % count],
                           points[(i + 1) % count] - points[i]});
    }
    return corners;
}

Curve OffsetCorner(const Corner& corner, double distance, Join join) {
    constexpr double kSharpestMitre = 150;
    const Point before = Normal(corner.in) * distance;
    const Point after = Normal(corner.out) * distance;
    // The remainder brings the turn into -180 to 180, so passing north causes no false full turn.
    double turn = std::remainder(Bearing(after) - Bearing(before), 360);
    if (std::abs(turn) > 179.9) {
        // At a reversal the sign of the turn is arbitrary. Giving it the sign of the distance
        // makes the corner open, and this is what caps the ends of an open line.
        turn = std::copysign(180, distance);
    }
    // This is the length a mitre takes from each side. At a right angle and a distance of 5 it is
    // 5, so a closing corner gets one only if both sides are longer than 10.
    const double overshoot = std::abs(distance * Sin(turn / 2) / Cos(turn / 2));
    const bool opens = turn * distance > 0;
    if (opens ? std::abs(turn) < (join == Join::Sharp ? kSharpestMitre : 8)
              : overshoot < corner.ShorterSide() / 2) {
        // The single point where the shifted sides meet: for normals (0, -5) and (5, 0) the turn
        // is 90 degrees and the result is (5, -5).
        return {(before + after) / (1 + Cos(turn))};
    }
    if (!opens) {
        // Going by way of the corner itself leaves only loops that clipping removes.
        return {before, Point(), after};
    }
    // At a line's end, the two points give a flat cut through the end point, and the arc gives a
    // half circle.
    return join == Join::Sharp ? Curve{before, after}
                               : Arc(std::abs(distance), Bearing(before), Bearing(before) + turn);
}

Curve OffsetOutline(const Curve& outline, double distance, Join join) {
    Curve result;
    for (const Corner& corner : Corners(outline)) {
        for (const Point& offset : OffsetCorner(corner, distance, join)) {
            result.push_back(corner.at + offset);
        }
    }
    return result;
}

Shape Offset(const Shape& shape, double distance, Join join) {
    if (distance == 0) {
        return shape.Merged();
    }
    // Without merging first, edges hidden inside overlaps would be moved too and leave marks in
    // the result.
    const Shape merged = shape.Merged();
    std::vector<Curve> outlines;
    for (const Curve& outline : merged.Outlines()) {
        if (Curve moved = OffsetOutline(outline, distance, join); !moved.empty()) {
            outlines.push_back(std::move(moved));
        }
    }
    return Shape(Clip(outlines, {}, [](bool inside, bool) { return inside; }));
}

Shape Widened(const std::vector<Curve>& curves, double width, Join join) {
    Shape shape;
    for (const Curve& curve : curves) {
        if (curve.size() > 2 && Length(curve.front() - curve.back()) < 1e-6) {
            // A closed curve is offset once in each direction, giving the two edges of a band.
            // They share one Shape so that the inner edge remains a hole.
            shape += Shape(std::vector{OffsetOutline(curve, width / 2, join),
                                       OffsetOutline(Reversed(curve), width / 2, join)});
        } else {
            // An open curve is followed there and back as one thin outline, whose two reversals
            // become the line's ends.
            shape += Polygon(OffsetOutline(Joined(curve, Reversed(curve)), width / 2, join));
        }
    }
    return shape;
}

}  // namespace

Shape Stroke(const Curve& curve, double width) {
    return Widened({curve}, width, Join::Round);
}

Shape Stroke(std::string_view notation, double width) {
    return Widened(TraceAll(notation), width, Join::Round);
}

Shape Rule(const Curve& curve, double width) {
    return Widened({curve}, width, Join::Sharp);
}

Shape Rule(std::string_view notation, double width) {
    return Widened(TraceAll(notation), width, Join::Sharp);
}

Shape Taper(const Curve& curve, const Profile& width) {
    const Track track(curve);
    // A two-point curve is straight and needs fewer steps: a length of 60 takes 27 steps if
    // straight and 62 otherwise.
    const int steps = 12 + qCeil(track.Distance() / (curve.size() == 2 ? 4 : 1.2));
    const Curve left = Sample(steps, [&](double t) { return track.Beside(t, width(t) / 2); });
    const Curve right = Sample(steps, [&](double t) { return track.Beside(t, -width(t) / 2); });
    return Polygon(Joined(left, Reversed(right)));
}

Shape Swell(const Curve& curve, double width) {
    return Taper(curve, [=](double t) { return width * Sin(180 * t); });
}

Shape Swell(std::string_view notation, double width) {
    Shape shape;
    for (const Curve& curve : TraceAll(notation)) {
        shape += Swell(curve, width);
    }
    return shape;
}

Shape Comet(std::string_view notation, double width) {
    Shape shape;
    for (const Curve& curve : TraceAll(notation)) {
        // The width grows from a tenth at the start to the full value at the end, where it matches
        // the diameter of the head.
        shape += Taper(curve, [=](double t) { return width * (0.1 + 0.9 * t * Sin(90 * t)); });
        shape += Circle(width / 2).At(curve.back());
    }
    return shape;
}

Shape Calligraphy(const Curve& curve, double width) {
    const Track track(curve);
    return Taper(curve, [&](double t) {
        // Squaring makes opposite headings equally thick. The line is fullest at headings of 150
        // and 330 and falls to 0.22 of the width at 60 and 240.
        const double across = Cos(track.At(t).heading + 30);
        // Both ends start at a fifth of this thickness and reach all of it within the first or
        // last fifteenth of the curve.
        return width * (0.22 + 0.78 * across * across) *
               std::min({1.0, 0.2 + 12 * t, 12.2 - 12 * t});
    });
}

Shape Inset(const Shape& shape, double distance) {
    return Offset(shape, -distance, Join::Sharp);
}

Shape Grown(const Shape& shape, double distance) {
    return Offset(shape, distance, Join::Round);
}

Shape Border(const Shape& shape, double width) {
    return shape - Inset(shape, width);
}

Shape Keyline(const Shape& shape, double inset, double width) {
    // Both insets start from the original edge, so an inset of 4 and a width of 3 cover depths
    // from 4 to 7.
    return Inset(shape, inset) - Inset(shape, inset + width);
}

Shape Stitches(const Shape& shape, double inset, double width, double pitch) {
    const Shape seam = Inset(shape, inset);
    Shape stitches;
    for (const Curve& outline : seam.Outlines()) {
        const Track track(Closed(outline));
        const int count = qRound(track.Distance() / pitch);
        for (int i = 0; i < count; ++i) {
            stitches +=
                Rule(Sample(6, [&](double t) { return track.At((i + 0.2 + 0.6 * t) / count).at; }),
                     width);
        }
    }
    return stitches;
}

Shape Rounded(const Shape& shape, double reach) {
    std::vector<Curve> outlines;
    for (const Curve& outline : shape.Outlines()) {
        Curve eased;
        for (const Corner& corner : Corners(outline)) {
            // Stopping at half the shorter side keeps the cuts of neighbouring corners from
            // crossing.
            const double cut = std::min(reach, corner.ShorterSide() / 2);
            const Point back = corner.in * (-cut / Length(corner.in));
            const Point on = corner.out * (cut / Length(corner.out));
            eased = Joined(std::move(eased),
                           Sample(1 + qFloor(4 * std::sqrt(Length(back + on))), [&](double t) {
                               // This is a quadratic Bézier curve with the corner as its control
                               // point, so it leaves and joins the sides along their own
                               // directions.
                               return corner.at + back * (1 - t) * (1 - t) + on * t * t;
                           }));
        }
        if (!eased.empty()) {
            outlines.push_back(std::move(eased));
        }
    }
    return Shape(std::move(outlines));
}

}  // namespace vorda::art
