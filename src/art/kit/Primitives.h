#pragma once

#include <functional>
#include <string_view>

#include "art/kit/Shape.h"

namespace vorda::art {

// Unless it is given a position, a primitive is centred on the origin.

Shape Polygon(Curve corners);

/// The areas enclosed by a drawing in path notation.
Shape Path(std::string_view notation);

/// One half of an outline in path notation, completed by its mirror image in the upright axis.
Shape Symmetric(std::string_view half, double scale = 1);

Shape Circle(double radius);
Shape Circle(double x, double y, double radius);
Shape Ellipse(double xRadius, double yRadius);
Shape Ring(double outerRadius, double width);
Shape Sector(double radius, double from, double to);
Shape Box(double width, double height, double cornerRadius = 0);
Shape Rect(double left, double top, double right, double bottom);
Shape Diamond(double xRadius, double yRadius);
Shape Regular(int sides, double radius);
Shape Star(int points, double outerRadius, double innerRadius);

/// A disc edged with round lobes that reach out to `radius`.
Shape Scallop(int lobes, double radius);

/// A disc whose edge swings `depth` either side of `radius`.
Shape Ripple(int waves, double radius, double depth);

/// The outline whose distance from the origin is given for each bearing.
Shape Radial(const std::function<double(double degrees)>& radiusAt);

/// The parts of a square, `reach` each way from the origin, where `height` is above zero. Nothing
/// much smaller than `cell` is seen.
Shape Islands(double reach, double cell, const std::function<double(Point)>& height);

}  // namespace vorda::art
