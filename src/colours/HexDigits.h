#pragma once

#include <optional>
#include <string>

#include "platform/Colour.h"

namespace vorda {

/// "RRGGBB" in upper case, each channel truncated to a whole 255th. Opacity is left out.
std::string ColorToHex(const Colour& color);

/// None unless the text is exactly six hexadecimal digits, in either case. Each pair is read
/// in base 16 (`HexToDec`) and divided by 255 (`HexToFloatNormalized`).
std::optional<Colour> HexToColor(std::string_view hex);

}  // namespace vorda
