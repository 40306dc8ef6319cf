/*
 * Converts a colour to six hexadecimal digits and back.
 */
#include "colours/HexDigits.h"

#include <algorithm>

namespace vorda {

std::string ColorToHex(const Colour& color) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.red, color.green, color.blue}) {
        // Clamping keeps both digit indexes within 0 to 15. A channel of 0.5 gives 127, so 7 and
        // then 15, "7F".
        const auto byte = static_cast<unsigned>(std::clamp(channel, 0.0F, 1.0F) * 255);
        hex += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return hex;
}

std::optional<Colour> HexToColor(std::string_view hex) {
    return hex.size() == 6 ? ParseColour("#" + std::string(hex)) : std::nullopt;
}

}  // namespace vorda
