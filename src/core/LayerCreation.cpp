/*
 * Clears the old selection and picks a slot before an add button goes on.
 */
#include "core/LayerCreation.h"

#include "core/Keys.h"

namespace vorda {

bool LayerCreation::Begin() {
    refs_.layerDisable.DisableLayRects();
    // The panel applies the mode that stands a moment later, so it will find the `Closed` set
    // next.
    refs_.sliderSetup.SliderUpdate();
    refs_.prefs.Set(key::SliderMode, SliderMode::Closed);
    refs_.slots.SelectNextFree();
    if (refs_.slots.AllUsed()) {
        refs_.layerDialog.Show();
        return false;
    }
    return true;
}

}  // namespace vorda
