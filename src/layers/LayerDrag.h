#pragma once

#include "core/LayerSlot.h"
#include "core/Modes.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"

namespace vorda {

/// Lets one of a slot's drag handles follow a finger: the whole layer (`MoveRect`) or the picture
/// inside its box (`MoveImg`). `MoveImage` says which of the two does. The handle moves by as much
/// as the finger does, so it never jumps, whenever the finger came down.
class LayerDrag : public Component {
public:
    struct Refs {
        const Preferences& prefs;
        const Input& input;
        Screen screen;
    };

    /// Starts switched off.
    LayerDrag(LayerSlot& slot, DragTarget target, const Refs& refs);

    void OnFrame() override;

private:
    void MoveBy(Vec2 worldOffset);

    LayerSlot& slot_;
    DragTarget target_;
    Refs refs_;
};

}  // namespace vorda
