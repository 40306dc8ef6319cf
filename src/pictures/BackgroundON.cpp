/*
 * Switches to the background's setup view and clears the selected slot. A running `MoveOnCheck`
 * sees the new mode and hides its selection rectangle.
 */
#include "pictures/BackgroundON.h"

#include "core/Keys.h"

namespace vorda {

void BackgroundON::EnableScript() {
    refs_.sliderSetup.SliderUpdate();
    refs_.colorSetup.UpdatedColor();
    refs_.prefs.Set(key::SetupMode, ViewMode::Background);
    refs_.prefs.Set(key::SliderMode, SliderMode::Closed);
    refs_.prefs.Set(key::LayerSetup, 0);
    refs_.ui.addMenu.PutAway(refs_.ui.addMenu.addOff);
    refs_.ui.edit.OfferClose();
    refs_.ui.save.Close();
}

}  // namespace vorda
