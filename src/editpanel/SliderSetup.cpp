/*
 * Turns the stored slider mode into what the strip shows, a moment after being asked, so that a
 * mode set later in the same tap still counts.
 */
#include "editpanel/SliderSetup.h"

#include "core/Keys.h"
#include "core/Waits.h"

namespace vorda {

void SliderSetup::SliderUpdate() {
    refs_.loop.After(kMoment, [this] { FunctionA(); });
}

void SliderSetup::FunctionA() {
    using enum SliderMode;
    const SliderMode mode = refs_.prefs.Get(key::SliderMode);
    // This relies on the order of the enumerators: a mode placed before NoSlider or after ImageHue
    // would be ignored.
    if (mode < NoSlider || mode > ImageHue) {
        return;
    }
    const bool showsSlider =
        mode != NoSlider && mode != LayerButtons && mode != Closed && mode != PictureButtons;
    refs_.slidersValView.SetShown(showsSlider);
    refs_.sliderBG.SetShown(showsSlider);
    // NoSlider leaves both button rows as they are, whereas Closed hides them.
    if (mode != NoSlider) {
        refs_.layerBtns.SetShown(mode == LayerButtons);
        refs_.imgLayerBtns.SetShown(mode == PictureButtons);
    }
    if (mode != Closed) {
        for (PropertyControl* property : refs_.properties) {
            property->FollowSliderMode(mode);
        }
    }
}

}  // namespace vorda
