#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorda {

/// Red, green, blue and opacity, each from 0 to 1.
struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    /// From 0xRRGGBB.
    static constexpr Colour FromRgb(std::uint32_t rgb, float opacity = 1) {
        const auto channel = [rgb](int shift) {
            return static_cast<float>((rgb >> shift) & 0xFF) / 255;
        };
        return {channel(16), channel(8), channel(0), opacity};
    }

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack = Colour::FromRgb(0x000000);
inline constexpr Colour kWhite = Colour::FromRgb(0xFFFFFF);

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Colour> ParseColour(std::string_view text);

/// A channel as 8 bits: clamped, then rounded with halves going to the even neighbour.
std::uint8_t ToByte(float channel);

}  // namespace vorda
