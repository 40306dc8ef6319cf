#pragma once

#include "core/LayerSlots.h"

namespace vorda {

/// Says which part of the design a colour goes to.
struct ColourTargets {
    /// The text or the sticker of the selected layer; null if that layer is of another kind.
    Graphic* Layer(LayerKind kind) const;
    /// What the picker colours, if anything: the selected layer or else, in background mode, the
    /// background. Never both, since the layer would vanish into it.
    Graphic* OfPicker() const;

    LayerSlots& slots;
    const ScreenObject& bgColorEnable;
    ImageObject& bgColor;
};

}  // namespace vorda
