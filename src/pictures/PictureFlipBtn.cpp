#include "pictures/PictureFlipBtn.h"

namespace vorda {

void PictureFlipBtn::EnableScript() {
    refs_.prefs.Set(key::SliderMode, SliderMode::NoSlider);
    if (LayerSlot* slot = refs_.slots.Selected(LayerKind::Picture)) {
        Material material = slot->iimg.GetMaterial();
        float& sign = material.textureScale.*direction_.textureAxis;
        sign = -sign;
        refs_.prefs.Set(direction_.signKeys(slot->number), static_cast<int>(sign));
        slot->iimg.SetMaterial(material);
    }
    flash_.PlayBtnAnim();
}

}  // namespace vorda
