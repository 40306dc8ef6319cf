#pragma once

#include <string_view>

#include "art/Artwork.h"

namespace vorda::art {

/// How a brush is loaded.
struct Brush {
    double width = 40;

    /// From 0, a solid stroke with frayed ends, to 1, nothing but streaks.
    double dryness = 0.3;

    /// The share of its width that the stroke has lost by its end.
    double lift = 0;
};

/// The mark of a bristle brush dragged along a curve.
Shape Brushed(const Curve& course, Brush brush, int seed);

/// One mark for each curve of a drawing in path notation.
Shape Brushed(std::string_view notation, Brush brush, int seed);

/// A line of chalk or crayon that skips over the tooth of the paper.
Shape Chalked(const Curve& course, double width, int seed);

/// A mist of droplets that thins out to nothing at `radius`.
Shape Sprayed(int seed, int count, double radius);

/// Drops of all sizes flung out to `radius`.
Shape Spattered(int seed, int count, double radius, double largest);

/// Runs of paint that hang from a level line through the origin.
Shape Drips(int seed, int count, double width, double longest);

/// The shape as thin washes of watercolour that pool along its edge.
Artwork Watercolour(const Shape& shape, int seed);

}  // namespace vorda::art
