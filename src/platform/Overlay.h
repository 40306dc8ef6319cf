#pragma once

#include <string>
#include <vector>

#include "platform/Colour.h"
#include "platform/Geometry.h"

namespace vorda {

/// A text drawn over everything else, anchored at the screen's upper left corner. In pixels.
struct OverlayText {
    std::string text;
    PixelSize area;
    int fontSize = 0;
    Colour colour;

    friend bool operator==(const OverlayText&, const OverlayText&) = default;
};

/// Drawn anew in every frame.
using Overlay = std::vector<OverlayText>;

}  // namespace vorda
