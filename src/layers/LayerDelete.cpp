#include "layers/LayerDelete.h"

#include "core/Keys.h"

namespace vorda {

void LayerDelete::EnableScript() {
    refs_.loop.After(std::chrono::milliseconds(50), [this] { functionA(); });
    for (LayerSlot& slot : refs_.slots.VisiblySelected()) {
        slot.mo.Hide();
        // A picture's pixels are too many to keep for a layer that never comes back.
        slot.iimg.SetPicture(NoPicture{});
    }
}

void LayerDelete::functionA() {
    refs_.layerDisable.DisableLayRects();
    refs_.prefs.Set(key::SetupMode, ViewMode::Workspace);
    refs_.prefs.Set(key::SliderMode, SliderMode::Closed);
    refs_.sliderSetup.SliderUpdate();
    refs_.prefs.Set(key::LayerSetup, 0);
    refs_.edit.OfferEdit();
}

}  // namespace vorda
