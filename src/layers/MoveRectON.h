#pragma once

#include "core/SharedObjects.h"
#include "layers/MoveOnCheck.h"

namespace vorda {

/// Selects a layer when it is tapped.
class MoveRectON : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        Deselector& layerDisable;
        ValueLoader& editValues;
        SaveViewPair save;
    };

    MoveRectON(LayerSlot& slot, MoveOnCheck& moveOnCheck, const Refs& refs)
        : ButtonComponent(slot.tapTarget), slot_(slot), moveOnCheck_(moveOnCheck), refs_(refs) {}

    void EnableScript() override;

private:
    /// Shows the selection, once the deselect-all of the tap is over.
    void functionA();

    LayerSlot& slot_;
    MoveOnCheck& moveOnCheck_;
    Refs refs_;
};

}  // namespace vorda
