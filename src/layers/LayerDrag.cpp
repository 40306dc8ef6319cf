/*
 * Adds each frame's finger movement, converted from pixels to world units, to the position of one
 * of a slot's two handles.
 */
#include "layers/LayerDrag.h"

#include "core/Keys.h"

namespace vorda {

LayerDrag::LayerDrag(LayerSlot& slot, DragTarget target, const Refs& refs)
    : Component(target == DragTarget::Layer ? slot.mro : slot.mio),
      slot_(slot),
      target_(target),
      refs_(refs) {
    SetEnabled(false);
}

void LayerDrag::OnFrame() {
    const auto touches = refs_.input.Touches();
    // Two fingers on a whole layer are a pinch.
    const bool follows = target_ == DragTarget::Layer ? touches.size() == 1 : !touches.empty();
    // `follows` comes first because it ensures that there is a `touches[0]`.
    if (follows && touches[0].phase == TouchPhase::Moved && slot_.layRect.IsShown() &&
        refs_.prefs.Get(key::MoveImage) == target_) {
        MoveBy(touches[0].movement * (1 / refs_.screen.PixelsPerUnit()));
    }
}

void LayerDrag::MoveBy(Vec2 worldOffset) {
    if (target_ == DragTarget::Layer) {
        slot_.mro.SetPosition(slot_.mro.Position() + worldOffset);
    } else if (const auto toBox = slot_.rt.WorldTransform().Inverse()) {
        // The offset has to be in the box's own units: in a box at double scale, 2 world units
        // become 1. Without an inverse the picture stays put.
        slot_.mio.SetPosition(slot_.mio.Position() + toBox->MapOffset(worldOffset));
    }
}

}  // namespace vorda
