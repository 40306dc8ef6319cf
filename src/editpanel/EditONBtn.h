#pragma once

#include "core/LayerSlots.h"
#include "core/Operations.h"
#include "core/SharedObjects.h"

namespace vorda {

/// Opens the setup view of the selected layer, or that of the background if there is none.
class EditONBtn : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        SharedObjects& ui;
        LayerSlots& slots;
        ValueLoader& editValues;
        SwatchPainter& colorSetup;
        LayerButtonRow& layerTopBtns;
    };

    EditONBtn(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    void LoadStart();
    void OpenSetupViewOf(const LayerSlot& slot);

    Refs refs_;
};

}  // namespace vorda
