#include "colours/ColourTargets.h"

namespace vorda {

Graphic* ColourTargets::Layer(LayerKind kind) const {
    LayerSlot* slot = slots.Selected(kind);
    // A tap in the background view names a layer without showing it as selected.
    if (slot == nullptr || !slot->layRect.IsOnScreen()) {
        return nullptr;
    }
    return kind == LayerKind::Text ? static_cast<Graphic*>(&slot->txt) : &slot->igraph;
}

Graphic* ColourTargets::OfPicker() const {
    for (const LayerKind kind : {LayerKind::Text, LayerKind::Graphic}) {
        if (Graphic* layer = Layer(kind)) {
            return layer;
        }
    }
    return bgColorEnable.IsShown() ? &bgColor : nullptr;
}

}  // namespace vorda
