#include "pictures/PictureFlipBtn.h"

namespace vorda {

void PictureFlipBtn::EnableScript() {
    refs_.prefs.Set(key::SliderMode, SliderMode::NoSlider);
    if (LayerSlot* slot = refs_.slots.Selected(LayerKind::Picture)) {
        Material material = slot->iimg.GetMaterial();
        float& sign = material.textureScale.*direction_.axis;
        sign = -sign;
        refs_.prefs.Set(direction_.signKeys(slot->number), static_cast<int>(sign));
        slot->iimg.SetMaterial(material);
        // The picture's place is mirrored with it, or the box would show another part of it.
        Vec2 place = slot->mio.Position();
        place.*direction_.axis *= -1;
        slot->mio.SetPosition(place);
    }
    flash_.PlayBtnAnim();
}

}  // namespace vorda
