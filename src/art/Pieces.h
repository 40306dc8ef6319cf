#pragma once

#include <vector>

#include <QPainterPath>

#include "art/kit/Shape.h"

namespace vorda::art {

/// The shape as paths to be filled one by one, none overlapping another. Qt fills a thousand small
/// paths many times faster than one path that holds them all.
std::vector<QPainterPath> SplitIntoPieces(const Shape& shape);

}  // namespace vorda::art
