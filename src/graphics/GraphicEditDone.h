#pragma once

#include "core/LayerSlots.h"
#include "core/Operations.h"
#include "core/SharedObjects.h"

namespace vorda {

/// Turns the reserved slot into a sticker layer, and goes from the picker to its setup view.
class GraphicEditDone : public Component {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        LayerSlots& slots;
        EditButtonPair edit;
        ValueLoader& editValues;
        SliderPanel& sliderSetup;
        LayerButtonRow& layerTopBtns;
    };

    GraphicEditDone(const ScreenObject& host, const Refs& refs) : Component(host), refs_(refs) {}

    void EnableGraphicLayer();

private:
    /// Brings up the new layer's button row, a moment later.
    void functionA();

    Refs refs_;
};

}  // namespace vorda
