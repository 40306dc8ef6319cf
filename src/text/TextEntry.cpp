/*
 * Opens the text entry and ends it in one of two ways. Done writes the input to the selected slot,
 * then loads the setup view from that slot. Cancel gives back the spacing that typing took away.
 */
#include "text/TextEntry.h"

#include "core/Keys.h"
#include "core/Waits.h"

namespace vorda {

void TextEditStart::EnableScript() {
    if (creation_.Begin()) {
        ui_.txtEditView.Show();
        ui_.inputField.Activate();
    }
}

void TextEditDone::EnableScript() {
    refs_.prefs.Set(key::FontChanged, 0);
    refs_.loop.After(kMoment, [this] { refs_.ui.txtEditView.Hide(); });
    // The layer comes first, so that the sliders are loaded from it even when it is new.
    PutTextOnLayer();
    OpenSetupView();
}

void TextEditDone::PutTextOnLayer() {
    const std::string& text = refs_.ui.inputField.Text();
    refs_.tempText.SetText(text);
    // From here on the spacing of 0 set by typing stays, and a later Undo has nothing to restore.
    refs_.spacingReset.Keep();
    if (LayerSlot* slot = refs_.slots.Selected()) {
        slot->Complete(LayerKind::Text);
        refs_.texts.Enter(*slot, text);
    }
}

void TextEditDone::OpenSetupView() {
    refs_.txtBtn.EditDone();
    refs_.prefs.Set(key::SetupMode, ViewMode::Text);
    refs_.prefs.Set(key::SliderMode, SliderMode::LayerButtons);
    refs_.sliderSetup.SliderUpdate();
    refs_.editValues.GetSetValues();
    refs_.layerTopBtns.EnableLayerTop();
    refs_.ui.addMenu.PutAway(refs_.ui.addMenu.addOn);
    refs_.ui.edit.OfferClose();
}

void TextEditCancel::EnableScript() {
    refs_.spacingReset.Undo();
    // A new slot is not yet completed as text, so the lookup gives null and the selection returns
    // to 0. A finished text layer stays selected.
    if (refs_.slots.Selected(LayerKind::Text) == nullptr) {
        refs_.prefs.Set(key::LayerSetup, 0);
    }
    refs_.txtEditView.Hide();
}

}  // namespace vorda
