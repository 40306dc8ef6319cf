/*
 * Resizes and turns the selected layer while exactly two fingers are down. The size is always
 * worked out from the one at touch-down, so errors do not pile up, while the turn grows frame by
 * frame.
 */
#include "layers/Pinch.h"

#include <algorithm>

namespace vorda {
namespace {

/// `size` times `ratio`, as far as both sides stay within their limits.
Vec2 ScaledWithinLimits(Vec2 size, float ratio) {
    // Limiting the ratio instead of the sides keeps the proportions. With a shortest side of 10, a
    // ratio of 0.25 on 40 by 20 is raised to 0.5, which gives 20 by 10.
    const float atLeast = kShortestLayerSide / std::min(size.x, size.y);
    const float atMost = kLongestLayerSide / std::max(size.x, size.y);
    return size * std::min(std::max(ratio, atLeast), atMost);
}

}  // namespace

void Pinch::OnFrame() {
    const auto touches = refs_.input.Touches();
    LayerSlot* slot = touches.size() == 2 ? refs_.slots.Selected() : nullptr;
    if (slot == nullptr || !slot->layRect.IsOnScreen()) {
        touchDown_.reset();
        return;
    }
    const auto eitherIs = [&touches](TouchPhase phase) {
        return touches[0].phase == phase || touches[1].phase == phase;
    };
    if (eitherIs(TouchPhase::Began)) {
        touchDown_ = {slot, slot->rt.Size(), Distance(touches[0].position, touches[1].position)};
    } else if (eitherIs(TouchPhase::Moved) && touchDown_ && touchDown_->slot == slot &&
               touchDown_->initialFingersDistance > 0) {
        // A layer selected in mid-pinch is not resized from another layer's starting size.
        Follow(*touchDown_, touches[0], touches[1]);
    }
}

void Pinch::Follow(const TouchDown& start, const Touch& first, const Touch& second) {
    const float ratio = Distance(first.position, second.position) / start.initialFingersDistance;
    start.slot->rt.SetSize(ScaledWithinLimits(start.size, ratio));

    RectObject& scaleObj = start.slot->outerObj;
    EulerAngles rotation = scaleObj.Rotation();
    rotation.z += turnRate_ * first.movement.x / refs_.screen.PixelsPerUnit();
    scaleObj.SetRotation(rotation);

    refs_.editValues.GetSetValues();
}

}  // namespace vorda
