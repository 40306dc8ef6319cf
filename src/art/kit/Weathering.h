#pragma once

#include "art/kit/Shape.h"

namespace vorda::art {

/// The shape with its edge gently off true, as if drawn by hand.
Shape Wobbly(const Shape& shape, int seed, double amount);

/// The shape with a ragged edge; `grain` is the size of the largest bumps.
Shape Rough(const Shape& shape, int seed, double amount, double grain);

/// A smooth, lopsided disc; the greater `unrest`, the more bulges it has.
Shape Blob(int seed, double radius, double unrest);

/// A small angular fleck.
Shape Speck(int seed, double radius);

/// Flecks over the square from -100 to 100, gathered in drifts.
Shape Grit(int seed, int count, double largest);

/// The shape as a tired rubber stamp prints it.
Shape Worn(const Shape& shape, int seed);

/// Everything below a level tear through the origin: cut it from a sheet to tear that side off.
Shape Tear(int seed, double amount);

}  // namespace vorda::art
