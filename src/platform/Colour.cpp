/*
 * Converts colour text to channels from 0 to 1, and a channel to a byte.
 */
#include "platform/Colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorda {

std::optional<Colour> ParseColour(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so a sign or a stray letter
    // leaves `ptr` short of `end`. Eight digits just fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#11223380" gives the colour 0x112233 and an opacity of 128/255, about 0.5.
    return hasAlpha ? Colour::FromRgb(digits >> 8, static_cast<float>(digits & 0xFF) / 255)
                    : Colour::FromRgb(digits);
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0F, 1.0F) * 255));
}

}  // namespace vorda
