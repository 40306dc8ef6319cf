#pragma once

#include <algorithm>

#include "platform/Signal.h"
#include "platform/objects/Control.h"

namespace vorda {

/// An area in which a person points, with a knob. Whatever its size in the window, its points run
/// from (0, 0) at the lower left corner to (1, 1) at the upper right.
class Pad : public Control {
public:
    using Control::Control;

    /// The handlers get each point of a drag, clamped to the pad. It is for them to move the knob.
    void OnPointed(std::function<void(Vec2)> handler) { pointed_.Connect(std::move(handler)); }

    Vec2 Knob() const { return knob_; }
    void SetKnob(Vec2 point) { Assign(knob_, point); }

    /// A person's drag, which may leave the pad. A pad that takes no input ignores it.
    void Press(Vec2 point) {
        held_ = TakesInput();
        DragTo(point);
    }
    void DragTo(Vec2 point) {
        if (held_) {
            PointAt(point);
        }
    }
    void Release() { held_ = false; }

    /// A person's step from the keyboard.
    void Nudge(Vec2 step) { PointAt(knob_ + step); }

private:
    void PointAt(Vec2 point) {
        if (TakesInput()) {
            pointed_.Emit({std::clamp(point.x, 0.0F, 1.0F), std::clamp(point.y, 0.0F, 1.0F)});
        }
    }

    Vec2 knob_;
    bool held_ = false;
    Signal<Vec2> pointed_;
};

}  // namespace vorda
