#pragma once

#include <string_view>

#include "art/kit/Shape.h"

namespace vorda::art {

/// Capitals, figures and a few signs in the stickers' own alphabet, centred on the origin. `weight`
/// is the thickness of the line as a share of the height.
Shape Word(std::string_view text, double height, double weight = 0.2);

/// A bold word squeezed or stretched to the given size.
Shape FittedWord(std::string_view text, double width, double height);

/// A word that reads round the top of a circle or, with a negative radius, round the bottom.
Shape CircledWord(std::string_view text, double height, double radius);

}  // namespace vorda::art
