#pragma once

#include "art/kit/Shape.h"

namespace vorda::art {

// Small figures that several categories use. Each is upright, centred on the origin and reaches
// about `size` from it.

Shape Heart(double size);
Shape FiveStar(double size);
Shape Sparkle(double size);
Shape Drop(double size);
Shape Bolt(double size);
Shape Crown(double size);
Shape Crescent(double size);
Shape Cloud(double size);
Shape Blossom(double size);
Shape Sun(double size);
Shape Snowflake(double size);
Shape Tick(double size);
Shape Plus(double size, double width);
Shape Shield(double size);
Shape Flame(double size);
Shape Paw(double size);
Shape Peaks(double size);
Shape Aeroplane(double size);
Shape Anchor(double size);
Shape Globe(double size);
Shape Fir(double size);

/// A box with a quarter circle bitten from each corner.
Shape Plaque(double width, double height, double bite);

/// A box with its corners cut off.
Shape Chamfered(double width, double height, double cut);

/// A label whose four sides are shaped like curly brackets.
Shape Cartouche();

/// A level band with a notch in each end.
Shape Swallowtail(double width, double height, double notch);

// These grow upwards from the origin.
Shape Leaf(double length, double width);
Shape Petal(double length, double width);

/// A stem with `pairs` pairs of leaves that shrink towards the one at its tip.
Shape Sprig(const Curve& stem, int pairs, const Shape& leaf, double spread = 38);

/// Two branches that rise from the bottom of a circle.
Shape Laurel(double radius);

}  // namespace vorda::art
