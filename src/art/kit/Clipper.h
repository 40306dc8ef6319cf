#pragma once

#include <vector>

#include "art/kit/Curve.h"

namespace vorda::art {

/// Says whether a place belongs to the result, given which of the two operands cover it.
using KeepRule = bool (*)(bool inFirst, bool inSecond);

/// Combines two sets of outlines into one set in which nothing overlaps. An operand covers the
/// places that its outlines wind round clockwise more often than anticlockwise.
///
/// QPainterPath's own operators take too long over the hundreds of holes of a worn stamp or a
/// halftone; this is a single sweep from top to bottom.
std::vector<Curve> Clip(const std::vector<Curve>& first, const std::vector<Curve>& second,
                        KeepRule keep);

}  // namespace vorda::art
