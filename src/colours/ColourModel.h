#pragma once

#include "platform/Colour.h"
#include "platform/Picture.h"

// The picker's colours by hue, saturation and value, and the two pictures that show them.

namespace vorda {

/// Hues run from red at 0 through yellow, green, cyan, blue and magenta to red again at this.
inline constexpr int kSextants = 6;

struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

/// A grey has hue 0.
Hsv RGBToHSV(const Colour& color);

/// The colour of the hue bar at that hue.
Colour HueColour(float hue);
/// The colour of the square of that hue colour at a saturation and a value.
Colour SquareColour(const Colour& hueColour, float saturation, float value);

/// A few pixels each. Blended from centre to centre, they give the colours above.
PixelPicture HueBarPicture();
PixelPicture SquarePicture(const Colour& hueColour);

}  // namespace vorda
