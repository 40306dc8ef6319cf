/*
 * Shows one tab's panel and marker, hides the other's, and stores the slider mode before the
 * slider panel updates.
 */
#include "pictures/PictureTabs.h"

#include "core/Keys.h"

namespace vorda {

void PictureTabs::Choose(bool filters) const {
    imageSU.SetShown(!filters);
    filterSU.SetShown(filters);
    imageOn.SetShown(!filters);
    filterOn.SetShown(filters);
    prefs.Set(key::SliderMode, filters ? SliderMode::Closed : SliderMode::PictureButtons);
    sliderSetup.SliderUpdate();
}

}  // namespace vorda
