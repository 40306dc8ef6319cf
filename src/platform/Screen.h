#pragma once

#include "platform/Geometry.h"

namespace vorda {

/// The phone's screen, fixed for a run. The world has its origin at the screen's centre and is
/// always 1080 units wide, so a denser screen shows the same design.
struct Screen {
    static constexpr int kWidthInUnits = 1080;

    PixelSize size{1080, 2340};

    float PixelsPerUnit() const { return static_cast<float>(size.width) / kWidthInUnits; }
    Vec2 Centre() const {
        return {static_cast<float>(size.width) / 2, static_cast<float>(size.height) / 2};
    }
    Vec2 ToWorld(Vec2 pixel) const { return (pixel - Centre()) * (1 / PixelsPerUnit()); }
    Vec2 ToPixel(Vec2 world) const { return world * PixelsPerUnit() + Centre(); }
};

}  // namespace vorda
