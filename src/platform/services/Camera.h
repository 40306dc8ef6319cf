#pragma once

#include "platform/Image.h"
#include "platform/Interface.h"

namespace vorda {

/// Looks at the canvas.
class Camera : public Interface {
public:
    /// The screen pixels of a rectangle of `size` centred on the screen, with alpha. They hold
    /// the design alone: no control, cover, chequerboard or selection rectangle.
    virtual Image ReadPixels(PixelSize size) = 0;
};

}  // namespace vorda
