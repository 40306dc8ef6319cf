#pragma once

#include "core/Operations.h"
#include "core/properties/PropertyControl.h"

namespace vorda {

/// Makes the strip above the canvas follow the slider mode.
class SliderSetup : public Component, public SliderPanel {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        ScreenObject& slidersValView;
        ScreenObject& sliderBG;
        ScreenObject& layerBtns;
        ScreenObject& imgLayerBtns;
        const PropertyControls& properties;
    };

    explicit SliderSetup(const Refs& refs) : Component(refs.slidersValView), refs_(refs) {}

    void SliderUpdate() override;

private:
    /// Applies the slider mode.
    void FunctionA();

    Refs refs_;
};

}  // namespace vorda
