/*
 * One button hides the start view, and the other shows it again and resets the workspace: no open
 * slider, no selected layer and the add menu put away.
 */
#include "shell/workspace/StartViewButtons.h"

#include "core/Keys.h"
#include "core/Tags.h"

namespace vorda {

WorkviewSTART::WorkviewSTART(Button& rb, StartView startView)
    : Component(rb), startView_(startView) {
    // The handler holds `this`, so the component has to live as long as the button can be clicked.
    rb.OnClick([this] { OnBtnClick(); });
}

HomeBtn::HomeBtn(Button& rb, const Refs& refs) : Component(rb), refs_(refs) {
    rb.OnClick([this] { OnAndroidTextSharingClick(); });
}

void HomeBtn::OnAndroidTextSharingClick() {
    refs_.startView.SetShown(true);
    refs_.edit.OfferEdit();
    refs_.prefs.Set(key::SetupMode, ViewMode::Workspace);
    refs_.prefs.Set(key::SliderMode, SliderMode::Closed);
    refs_.sliderSetup.SliderUpdate();
    refs_.layerDisable.DisableLayRects();
    refs_.addMenu.PutAway(refs_.addMenu.addOff);
    refs_.scene.HideTagged(tag::kLayerRect);
}

}  // namespace vorda
