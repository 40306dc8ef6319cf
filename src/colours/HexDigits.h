#pragma once

#include <optional>
#include <string>

#include "platform/Colour.h"

namespace vorda {

/// "RRGGBB" in upper case, each channel truncated to a whole 255th. Opacity is left out.
std::string ColorToHex(const Colour& color);

/// None unless the text is exactly six hexadecimal digits, in either case.
std::optional<Colour> HexToColor(std::string_view hex);

}  // namespace vorda
