#pragma once

#include <string_view>

#include "art/kit/Shape.h"

namespace vorda::art {

/// A line with round ends and corners.
Shape Stroke(const Curve& curve, double width);
Shape Stroke(std::string_view notation, double width);

/// A line with square ends and sharp corners.
Shape Rule(const Curve& curve, double width);
Shape Rule(std::string_view notation, double width);

/// A line whose width changes along it.
Shape Taper(const Curve& curve, const Profile& width);

/// A pen line: pointed at both ends and `width` across in the middle.
Shape Swell(const Curve& curve, double width);
Shape Swell(std::string_view notation, double width);

/// A line that starts at a point and ends in a round head `width` across.
Shape Comet(std::string_view notation, double width);

/// A line from a broad nib held at a slant: thick one way and thin the other.
Shape Calligraphy(const Curve& curve, double width);

/// The shape with its edge moved inwards by `distance`, keeping its corners.
Shape Inset(const Shape& shape, double distance);

/// The shape with its edge moved outwards by `distance`, rounding its corners.
Shape Grown(const Shape& shape, double distance);

/// The band just inside the shape's edge.
Shape Border(const Shape& shape, double width);

/// A band that follows the shape's edge at a distance inside it.
Shape Keyline(const Shape& shape, double inset, double width);

/// Dashes about `pitch` apart that follow the shape's edge at a distance inside it.
Shape Stitches(const Shape& shape, double inset, double width, double pitch);

/// The shape with each corner eased over `reach` units of the sides that meet there.
Shape Rounded(const Shape& shape, double reach);

}  // namespace vorda::art
