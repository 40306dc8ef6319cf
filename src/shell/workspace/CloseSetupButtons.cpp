/*
 * Two handlers leave a setup view: one resets the stored modes and the layer selection, the other
 * only hides views and greys tab marks.
 */
#include "shell/workspace/CloseSetupButtons.h"

#include "core/Keys.h"
#include "core/Tags.h"
#include "core/Tints.h"

namespace vorda {

void CloseSUViewBtn::EnableScript() {
    refs_.sliderSetup.SliderUpdate();
    refs_.prefs.Set(key::SetupMode, ViewMode::Workspace);
    refs_.prefs.Set(key::SliderMode, SliderMode::Closed);
    // Slots count from 1, so 0 names no layer.
    refs_.prefs.Set(key::LayerSetup, 0);
    refs_.edit.OfferEdit();
    refs_.scene.HideTagged(tag::kLayerRect);
}

void CloseImageSUBtn::EnableScript() {
    for (ScreenObject* view : views_) {
        view->Hide();
    }
    for (Graphic* mark : tabMarks_) {
        mark->SetColour(kInactive);
    }
}

}  // namespace vorda
