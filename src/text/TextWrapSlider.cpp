/*
 * Each frame scales the inner object of text slot 1 by the slider and writes the slider's value,
 * without decimals, to two labels.
 */
#include "text/TextWrapSlider.h"

#include "core/Keys.h"

namespace vorda {

TextWrapSlider::TextWrapSlider(Slider& slider, const Refs& refs)
    : Component(slider), slider_(slider), refs_(refs) {
    slider.OnValueChanged(
        [this](float /*value*/) { refs_.prefs.Set(key::SliderMode, SliderMode::TextScaleX); });
}

void TextWrapSlider::OnFrame() {
    LayerSlot* slot = refs_.slots.Selected(LayerKind::Text);
    if (slot != nullptr && slot->number == 1) {
        const float scale = slider_.Value() / 100;
        // The negative x does the mirroring: a slider value of 150 gives {-1.5, 1.5}.
        slot->innerObj.SetScale({-scale, scale});
    }
    const std::string text = refs_.culture.FormatNumber(slider_.Value(), 0);
    refs_.txtValue.SetText(text);
    refs_.vlaueTopTxt.SetText(text);
}

}  // namespace vorda
