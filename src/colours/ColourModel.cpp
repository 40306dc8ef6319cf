#include "colours/ColourModel.h"

#include <algorithm>
#include <array>

namespace vorda {
namespace {

/// From the bottom of the bar. The yellow is a warmer one than pure yellow.
constexpr std::array<Colour, kSextants + 1> kHueColors = {
    Colour::FromRgb(0xFF0000), Colour::FromRgb(0xFFEB04), Colour::FromRgb(0x00FF00),
    Colour::FromRgb(0x00FFFF), Colour::FromRgb(0x0000FF), Colour::FromRgb(0xFF00FF),
    Colour::FromRgb(0xFF0000),
};

/// An opaque colour whose every channel is `blend` of that channel of the two.
template <class Blend>
Colour ByChannel(const Colour& a, const Colour& b, Blend blend) {
    return {blend(a.red, b.red), blend(a.green, b.green), blend(a.blue, b.blue)};
}

/// `colours` are opaque, and listed row by row from the top.
template <class Colours>
PixelPicture PictureOf(PixelSize size, const Colours& colours) {
    auto image = std::make_shared<Image>(size);
    std::ranges::transform(colours, image->Pixels().begin(), [](const Colour& colour) {
        return 0xFF000000U | ToByte(colour.red) << 16 | ToByte(colour.green) << 8 |
               ToByte(colour.blue);
    });
    return image;
}

float HueOf(const Colour& color, float max, float spread) {
    if (max == color.red) {
        const float fromRed = (color.green - color.blue) / spread;
        return fromRed < 0 ? fromRed + kSextants : fromRed;
    }
    return max == color.green ? (color.blue - color.red) / spread + 2
                              : (color.red - color.green) / spread + 4;
}

}  // namespace

Hsv RGBToHSV(const Colour& color) {
    const auto [min, max] = std::minmax({color.red, color.green, color.blue});
    const float spread = max - min;
    if (spread == 0) {
        return {.value = max};
    }
    return {HueOf(color, max, spread), spread / max, max};
}

Colour HueColour(float hue) {
    const int stop = std::clamp(static_cast<int>(hue), 0, kSextants - 1);
    const float share = std::clamp(hue - static_cast<float>(stop), 0.0F, 1.0F);
    return ByChannel(kHueColors.at(stop), kHueColors.at(stop + 1),
                     [share](float from, float to) { return from + (to - from) * share; });
}

Colour SquareColour(const Colour& hueColour, float saturation, float value) {
    // The two lower corners are black, and add nothing.
    const float whiteWeight = (1 - saturation) * value;
    const float hueWeight = saturation * value;
    return ByChannel(kWhite, hueColour,
                     [=](float white, float hue) { return white * whiteWeight + hue * hueWeight; });
}

PixelPicture HueBarPicture() {
    auto fromTop = kHueColors;
    std::ranges::reverse(fromTop);
    return PictureOf({1, kSextants + 1}, fromTop);
}

PixelPicture SquarePicture(const Colour& hueColour) {
    return PictureOf({2, 2}, std::array{kWhite, hueColour, kBlack, kBlack});
}

}  // namespace vorda
