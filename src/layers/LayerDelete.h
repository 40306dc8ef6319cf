#pragma once

#include "core/LayerSlots.h"
#include "core/Operations.h"
#include "core/SharedObjects.h"

namespace vorda {

/// Takes the selected layer out of the design for good. Its slot stays used.
class LayerDelete : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        LayerSlots& slots;
        Deselector& layerDisable;
        SliderPanel& sliderSetup;
        EditButtonPair edit;
    };

    LayerDelete(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    /// Returns to the workspace, with nothing selected.
    void functionA();

    Refs refs_;
};

}  // namespace vorda
