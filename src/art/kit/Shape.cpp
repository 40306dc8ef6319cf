/*
 * Holds a region as a list of outlines and derives new regions from it without changing the old
 * one, except in +=. Moves, turns and scalings go through Mapped, which rebuilds through the
 * constructor and so restores the direction of outlines. Addition just joins the lists, whereas
 * the other operators pass both lists to Clip with a rule for which parts to keep.
 */
#include "art/kit/Shape.h"

#include <algorithm>
#include <cmath>

#include "art/kit/Clipper.h"

namespace vorda::art {
namespace {

Shape Combine(const Shape& first, const Shape& second, KeepRule keep) {
    return Shape(Clip(first.Outlines(), second.Outlines(), keep));
}

}  // namespace

Shape::Shape(std::vector<Curve> outlines) : outlines_(std::move(outlines)) {
    // The sign of the total decides, and the outlines are reversed together, so holes still run
    // against their surroundings.
    if (Area() < 0) {
        for (Curve& outline : outlines_) {
            std::reverse(outline.begin(), outline.end());
        }
    }
}

QRectF Shape::Bounds() const {
    // Starting from infinities lets the first point set both corners; a shape without outlines
    // returns an empty rectangle instead.
    Point low(HUGE_VAL, HUGE_VAL);
    Point high = -low;
    for (const Curve& outline : outlines_) {
        for (const Point& point : outline) {
            low = {std::min(low.x(), point.x()), std::min(low.y(), point.y())};
            high = {std::max(high.x(), point.x()), std::max(high.y(), point.y())};
        }
    }
    return outlines_.empty() ? QRectF() : QRectF(low, high);
}

double Shape::Area() const {
    double area = 0;
    for (const Curve& outline : outlines_) {
        area += ClockwiseArea(outline);
    }
    return area;
}

Shape Shape::At(Point offset) const {
    return Mapped(QTransform::fromTranslate(offset.x(), offset.y()));
}

Shape Shape::Turned(double degrees) const {
    return Mapped(QTransform().rotate(degrees));
}

Shape Shape::Scaled(double x, double y) const {
    return Mapped(QTransform::fromScale(x, y));
}

Shape Shape::Slanted(double lean) const {
    // With y growing downwards, the negative shear moves higher points to the right: a lean of 0.5
    // shifts a point at y = -10 by 5.
    return Mapped(QTransform().shear(-lean, 0));
}

Shape Shape::Warped(const std::function<Point(Point)>& move, double step) const {
    std::vector<Curve> outlines;
    for (const Curve& outline : outlines_) {
        // The outline is closed first so that its last side is subdivided and bends like the
        // others.
        Curve& warped = outlines.emplace_back(Subdivided(Closed(outline), step));
        std::transform(warped.begin(), warped.end(), warped.begin(), move);
    }
    return Shape(std::move(outlines));
}

Shape Shape::Merged() const {
    // Subtracting nothing removes no area but sends the outlines through Clip, which resolves the
    // overlaps.
    return *this - Shape();
}

Shape& Shape::operator+=(const Shape& other) {
    outlines_.insert(outlines_.end(), other.outlines_.begin(), other.outlines_.end());
    return *this;
}

Shape Shape::Mapped(const QTransform& transform) const {
    std::vector<Curve> outlines = outlines_;
    for (Curve& outline : outlines) {
        for (Point& point : outline) {
            point = transform.map(point);
        }
    }
    // A mirroring transform flips the sign of the area, and the constructor then turns the
    // outlines back.
    return Shape(std::move(outlines));
}

Shape operator+(Shape first, const Shape& second) {
    first += second;
    return first;
}

Shape operator-(const Shape& first, const Shape& second) {
    return Combine(first, second, [](bool inFirst, bool inSecond) { return inFirst && !inSecond; });
}

Shape operator&(const Shape& first, const Shape& second) {
    return Combine(first, second, [](bool inFirst, bool inSecond) { return inFirst && inSecond; });
}

Shape operator^(const Shape& first, const Shape& second) {
    return Combine(first, second, [](bool inFirst, bool inSecond) { return inFirst != inSecond; });
}

}  // namespace vorda::art
