#pragma once

#include "art/Artwork.h"

namespace vorda::art {

/// The shape with a fine line cut out of it, `inset` from its edge.
Shape Lined(const Shape& shape, double inset = 8);

/// Fine level lines to write on.
Shape Ruling(int count, double pitch, double width);

/// The sheet with a pattern that is left pale, as if bare of ink.
Artwork Printed(const Shape& sheet, const Shape& pattern);

/// The sheet with darker marks on it, trimmed to its edge.
Artwork Marked(const Shape& sheet, const Shape& marks, Tone tone = kShade);

/// A straight banner, `width` long in front, whose notched ends fold back and hang `drop` lower.
Artwork Banner(double width, double height, double drop);

/// Two ribbon ends that hang from the origin, `spread` degrees either side of straight down.
Shape Tails(double length, double width, double spread);

}  // namespace vorda::art
