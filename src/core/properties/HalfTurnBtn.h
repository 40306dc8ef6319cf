#pragma once

#include "core/ButtonFlash.h"
#include "core/Keys.h"
#include "core/properties/PropertyControl.h"

namespace vorda {

/// Flips a text or sticker layer by moving a tilt slider half a turn, forth and back in turn.
class HalfTurnBtn : public ButtonComponent {
public:
    HalfTurnBtn(Button& startTap, PropertyControl& tilt, Preferences& prefs, FrameLoop& loop)
        : ButtonComponent(startTap), tilt_(tilt), prefs_(prefs), flash_(startTap, loop) {}

    void EnableScript() override {
        // Stands only for a tilt that has no entry of its own in the slider panel.
        prefs_.Set(key::SliderMode, SliderMode::NoSlider);
        tilt_.BringUp();
        tilt_.TurnBy(addsNext_ ? 180 : -180);
        addsNext_ = !addsNext_;
        flash_.PlayBtnAnim();
    }

private:
    PropertyControl& tilt_;
    Preferences& prefs_;
    ButtonFlash flash_;
    /// One flag for all layers: either direction gives the same flip. It is `actiontX` or
    /// `actiontY` of a text's button, and `actiongX` or `actiongY` of a sticker's.
    bool addsNext_ = true;
};

}  // namespace vorda
