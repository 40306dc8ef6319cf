/*
 * Switches between editing and the preview by hiding and showing the shared controls. The `anim`
 * flag records that the preview is on: EnterPreview raises it and CloseSaveView lowers it. The
 * delayed functionA reads it before it swaps the view buttons for the exit button.
 */
#include "shell/workspace/PreviewButtons.h"

#include "core/Keys.h"

namespace vorda {
namespace {

constexpr Duration kExitButtonDelay = std::chrono::milliseconds(160);

}  // namespace

void EyeONBtn::EnableScript() {
    EnterPreview();
    refs_.ui.save.Close();
}

void EyeONBtn::EnableONBtn() {
    EnterPreview();
    // Only the button goes here, because SaveViewBtn shows the save view itself right after this
    // call.
    refs_.ui.save.saveBtn.Hide();
}

void EyeONBtn::EnterPreview() {
    SharedObjects& ui = refs_.ui;
    refs_.layerDisable.DisableLayRects();
    refs_.loop.After(kExitButtonDelay, [this] { functionA(); });
    ui.anim.SetBool(true);
    ui.addMenu.PutAway(ui.addMenu.addOff);
    ui.setupViews.Hide();
    refs_.prefs.Set(key::SetupMode, ViewMode::Workspace);
    ui.edit.OfferEdit();
}

void EyeONBtn::functionA() {
    // The preview may be over already, and a stray exit button would block every selection.
    if (refs_.ui.anim.GetBool()) {
        refs_.ui.viewBtns.Hide();
        refs_.ui.OFFBtn.Show();
    }
}

void EyeOFFBtn::CloseSaveView() {
    SharedObjects& ui = refs_.ui;
    // With the flag down, a functionA call still waiting from EnterPreview does nothing.
    ui.anim.SetBool(false);
    refs_.layerDisable.DisableLayRects();
    refs_.sliderSetup.SliderUpdate();
    refs_.prefs.Set(key::SliderMode, SliderMode::Closed);
    refs_.prefs.Set(key::SetupMode, ViewMode::Workspace);
    ui.OFFBtn.Hide();
    ui.setupViews.Show();
    ui.viewBtns.Show();
    ui.save.Close();
}

void SaveViewBtn::EnableScript() {
    eyeONBtn_.EnableONBtn();
    prefs_.Set(key::SliderMode, SliderMode::Closed);
    saveView_.Show();
}

}  // namespace vorda
