#include "graphics/GraphicEditDone.h"

#include "core/Keys.h"
#include "core/Waits.h"

namespace vorda {

void GraphicEditDone::EnableGraphicLayer() {
    functionA();
    refs_.edit.OfferClose();
    refs_.prefs.Set(key::SetupMode, ViewMode::Graphic);
    refs_.prefs.Set(key::SliderMode, SliderMode::LayerButtons);
    refs_.sliderSetup.SliderUpdate();
    if (LayerSlot* slot = refs_.slots.Selected()) {
        slot->Complete(LayerKind::Graphic);
    }
    // Last, since the loader finds the new layer by its selection rectangle.
    refs_.editValues.GetSetValues();
}

void GraphicEditDone::functionA() {
    refs_.loop.After(kMoment, [this] { refs_.layerTopBtns.EnableLayerTop(); });
}

}  // namespace vorda
