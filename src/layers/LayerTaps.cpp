/*
 * Remembers the front layer's button when a single finger comes down, and taps it when the finger
 * lifts, or as soon as it moves if no layer is visibly selected.
 */
#include "layers/LayerTaps.h"

namespace vorda {

void LayerTaps::OnFrame() {
    const auto touches = input_.Touches();
    if (touches.size() != 1) {
        pressed_ = nullptr;
        return;
    }
    const TouchPhase phase = touches[0].phase;
    if (phase == TouchPhase::Began) {
        pressed_ = TargetAt(touches[0].position);
    } else if (phase != TouchPhase::Stationary && pressed_ != nullptr) {
        const bool picksUp = phase == TouchPhase::Moved && slots_.VisiblySelected().empty();
        if (phase == TouchPhase::Ended || picksUp) {
            pressed_->Tap();
        }
        // Forgotten after the first movement, so lifting the finger after a drag taps nothing.
        pressed_ = nullptr;
    }
}

Button* LayerTaps::TargetAt(Vec2 pixel) const {
    Button* front = nullptr;
    for (const LayerSlot* layer : slots_.InDrawingOrder()) {
        if (layer->Contains(screen_.ToWorld(pixel))) {
            front = &layer->tapTarget;
        }
    }
    return front;
}

}  // namespace vorda
