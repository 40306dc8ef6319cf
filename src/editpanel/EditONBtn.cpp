/*
 * Opens a setup view in two halves: the tap clears the layer key, and a moment later LoadStart
 * refreshes the controls and picks the view. The background is chosen while the key is still 0,
 * and a visibly selected layer then takes its place.
 */
#include "editpanel/EditONBtn.h"

#include "core/Keys.h"
#include "core/Waits.h"

namespace vorda {

void EditONBtn::EnableScript() {
    // The key may name a layer that was deselected long ago; the selection rectangles decide.
    refs_.prefs.Set(key::LayerSetup, 0);
    refs_.loop.After(kMoment, [this] { LoadStart(); });
}

void EditONBtn::LoadStart() {
    refs_.colorSetup.UpdatedColor();
    refs_.editValues.GetSetValues();
    refs_.layerTopBtns.EnableLayerTop();
    refs_.ui.edit.OfferClose();
    if (refs_.prefs.Get(key::LayerSetup) == 0) {
        refs_.prefs.Set(key::SetupMode, ViewMode::Background);
    }
    // This must follow the background choice, which would otherwise replace the layer's view. If
    // several layers are selected, the mode of the last one stays.
    for (const LayerSlot& slot : refs_.slots.VisiblySelected()) {
        refs_.prefs.Set(key::LayerSetup, slot.number);
        OpenSetupViewOf(slot);
    }
}

void EditONBtn::OpenSetupViewOf(const LayerSlot& slot) {
    if (slot.Kind() == LayerKind::Picture) {
        refs_.prefs.Set(key::SetupMode, ViewMode::Picture);
    } else if (slot.Kind() == LayerKind::Graphic) {
        refs_.prefs.Set(key::SetupMode, ViewMode::Graphic);
    } else if (slot.Kind() == LayerKind::Text) {
        refs_.ui.inputField.SetText(slot.enteredText.Text());
        refs_.ui.txtEditView.Show();
        refs_.prefs.Set(key::SetupMode, ViewMode::Text);
    }
}

}  // namespace vorda
