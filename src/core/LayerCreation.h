#pragma once

#include "core/LayerSlots.h"
#include "core/Operations.h"

namespace vorda {

/// The steps with which all three add buttons begin.
class LayerCreation {
public:
    struct Refs {
        Preferences& prefs;
        LayerSlots& slots;
        Deselector& layerDisable;
        SliderPanel& sliderSetup;
        ScreenObject& layerDialog;
    };

    explicit LayerCreation(const Refs& refs) : refs_(refs) {}

    /// Deselects all, closes the slider panel and reserves the next free slot in `LayerSetup`.
    /// With every slot used it says so in a dialog and returns false: the caller opens nothing.
    [[nodiscard]] bool Begin();

private:
    Refs refs_;
};

}  // namespace vorda
