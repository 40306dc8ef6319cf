#pragma once

#include "platform/Interface.h"

// The few operations that components call across folders. Each is implemented by its owner.

namespace vorda {

class SliderPanel : public Interface {
public:
    /// Applies, a moment later, the slider mode that stands then.
    virtual void SliderUpdate() = 0;
};

class ValueLoader : public Interface {
public:
    /// Moves the edit sliders to the values of the layer whose selection rectangle is shown.
    /// Changes no layer and no key.
    virtual void GetSetValues() = 0;
};

class Deselector : public Interface {
public:
    /// Hides every selection rectangle and stops all dragging. Leaves `LayerSetup` alone.
    virtual void DisableLayRects() = 0;
};

class LayerButtonRow : public Interface {
public:
    /// Brings up the button row for the kind of the layer whose selection rectangle is shown.
    virtual void EnableLayerTop() = 0;
};

class ThumbnailBlanker : public Interface {
public:
    /// Empties the sticker and filter thumbnails; the fillers of shown panels refill theirs.
    virtual void EnableGarphicsOff() = 0;
};

class SwatchPainter : public Interface {
public:
    /// Paints every swatch row from the palette.
    virtual void UpdatedColor() = 0;
};

}  // namespace vorda
