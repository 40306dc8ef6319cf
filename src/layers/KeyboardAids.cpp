/*
 * Turns or scales the visibly selected layers by a small step in every frame in which one key of a
 * pair is held.
 */
#include "layers/KeyboardAids.h"

namespace vorda {
namespace {

/// 1, -1, or 0 if both keys or neither are held.
float Direction(const Input& input, char up, char down) {
    return static_cast<float>(input.IsKeyHeld(up)) - static_cast<float>(input.IsKeyHeld(down));
}

}  // namespace

void RotateModifierScript::OnFrame() {
    // Over a frame of 0.02 seconds, 10 degrees a second come to 0.2 degrees.
    const float degrees = Direction(input_, 'Z', 'X') * rotateSpeed_ * Seconds(loop_.FrameTime());
    for (LayerSlot& slot : slots_.VisiblySelected()) {
        EulerAngles rotation = slot.outerObj.Rotation();
        rotation.z += degrees;
        slot.outerObj.SetRotation(rotation);
    }
}

void ScaleModifierScript::OnFrame() {
    // Frame time plays no part here: a scale of 1 becomes 1.1, then 1.2.
    const float growth = Direction(input_, 'V', 'C') * 0.1F * scaleSpeed_;
    for (LayerSlot& slot : slots_.VisiblySelected()) {
        slot.outerObj.SetScale(slot.outerObj.Scale() + Vec2{growth, growth});
    }
}

}  // namespace vorda
