#pragma once

#include <functional>

#include "art/kit/Shape.h"

namespace vorda::art {

/// The sum of `part(0)` to `part(count - 1)`.
Shape Repeat(int count, const std::function<Shape(int i)>& part);

/// The motif with its mirror image left to right.
Shape Mirrored(const Shape& motif);

/// The motif with its mirror image top to bottom.
Shape Reflected(const Shape& motif);

/// The motif with its mirror images in all four quarters.
Shape Quartered(const Shape& motif);

/// The motif with its mirror image in the diagonal, as a corner piece needs.
Shape Mitred(const Shape& motif);

/// Copies turned evenly about the origin.
Shape Around(int count, const Shape& motif);

/// Copies spread evenly over `span` degrees, centred on twelve o'clock.
Shape Fan(int count, double span, const Shape& motif);

// Rows, columns and grids are centred on the motif's own position.
Shape Row(int count, double pitch, const Shape& motif);
Shape Column(int count, double pitch, const Shape& motif);
Shape Grid(int columns, int rows, double pitch, const Shape& motif);

/// Rows of which every other one is a copy short and sits in the gaps, as bricks do.
Shape Staggered(int columns, int rows, Point pitch, const Shape& motif);

/// Parallel bars, level at an angle of zero, enough to cover any sticker.
Shape Stripes(double pitch, double width, double degrees);

/// Wedges that spread from the origin, as wide as the gaps between them.
Shape Rays(int count, double radius);

/// Parts at `count` evenly spaced places on a curve, from one end to the other.
Shape Along(const Curve& curve, int count, const std::function<Shape(const Station&)>& part);

/// Copies about `pitch` apart round the shape's edge, their tops pointing outwards.
Shape Edging(const Shape& shape, double pitch, const Shape& motif);

/// A screen of dots over a square; `strength` gives each dot's size from 0 (none) to 1 (touching).
Shape Halftone(double pitch, const std::function<double(Point)>& strength);

/// A place picked at random, with random numbers for whatever is put there.
struct Spot {
    Point at;
    double size = 0;  ///< From 0 to 1.
    double turn = 0;  ///< In degrees.
    int index = 0;

    Shape Place(const Shape& motif) const { return motif.Turned(turn).At(at); }
};

using SpotPart = std::function<Shape(const Spot&)>;

/// Parts anywhere in the square from -100 to 100.
Shape Scatter(int seed, int count, const SpotPart& part);

/// As Scatter, but the parts keep their distance from one another.
Shape Sprinkle(int seed, int count, const SpotPart& part);

/// The shape bent over a centre `radius` below the origin; a negative radius bends it into a smile.
Shape Arched(const Shape& shape, double radius);

/// The shape rippled up and down like a flag.
Shape Waved(const Shape& shape, double amplitude, double wavelength);

}  // namespace vorda::art
