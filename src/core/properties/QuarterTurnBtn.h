/*
 * Turns a layer by moving its rotation slider, so that the labels, the panel and the layer all
 * follow through the slider's own handler.
 */
#pragma once

#include "core/ButtonFlash.h"
#include "core/properties/PropertyControl.h"

namespace vorda {

/// Moves a rotation slider by a quarter turn.
class QuarterTurnBtn : public ButtonComponent {
public:
    static constexpr float kLeft = 90;
    static constexpr float kRight = -90;

    QuarterTurnBtn(Button& startTap, float degrees, PropertyControl& rotation, FrameLoop& loop)
        : ButtonComponent(startTap),
          degrees_(degrees),
          rotation_(rotation),
          flash_(startTap, loop) {}

    void EnableScript() override {
        rotation_.BringUp();
        // With the range of AngleProperty, a right turn from -135 would give -225, so TurnBy goes
        // to 135 instead.
        rotation_.TurnBy(degrees_);
        flash_.PlayBtnAnim();
    }

private:
    float degrees_;
    PropertyControl& rotation_;
    ButtonFlash flash_;
};

}  // namespace vorda
