#pragma once

#include "core/Keys.h"
#include "core/Operations.h"
#include "pictures/FilterPresets.h"

namespace vorda {

/// Moves the four adjustment sliders to a preset; their own handlers change the picture.
class FilterBtn : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        SliderPanel& sliderSetup;
        Slider& img_brightness;
        Slider& img_contrast;
        Slider& img_saturation;
        Slider& img_hue;
    };

    FilterBtn(Button& startTap, const FilterPreset& preset, const Refs& refs)
        : ButtonComponent(startTap), preset_(preset), refs_(refs) {}

    void EnableScript() override {
        refs_.img_brightness.SetValue(preset_.brightness);
        refs_.img_contrast.SetValue(preset_.contrast);
        refs_.img_saturation.SetValue(preset_.saturation);
        refs_.img_hue.SetValue(preset_.hue);
        // Each slider that moved has asked for the panel; the last word keeps it closed.
        refs_.prefs.Set(key::SliderMode, SliderMode::Closed);
        refs_.sliderSetup.SliderUpdate();
    }

private:
    FilterPreset preset_;
    Refs refs_;
};

}  // namespace vorda
