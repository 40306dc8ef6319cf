#pragma once

#include "core/LayerSlots.h"
#include "platform/Component.h"

namespace vorda {

/// Takes the selected sticker's tint away, which leaves its own white and grey.
class ResetGraphicColor : public ButtonComponent {
public:
    ResetGraphicColor(Button& startTap, LayerSlots& slots)
        : ButtonComponent(startTap), slots_(slots) {}

    void EnableScript() override {
        if (LayerSlot* slot = slots_.Selected(LayerKind::Graphic)) {
            slot->igraph.SetColour(kWhite);
        }
    }

private:
    LayerSlots& slots_;
};

}  // namespace vorda
