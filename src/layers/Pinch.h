#pragma once

#include "core/LayerSlots.h"
#include "core/Operations.h"
#include "platform/Input.h"
#include "platform/Screen.h"

namespace vorda {

/// Two fingers resize the selected layer in proportion, and the first one's sideways movement
/// turns it. `RotateRect` and `ScaleRect` differ only in the direction of that turn.
class Pinch : public Component {
public:
    /// Degrees for each unit that the first finger moves to the right.
    static constexpr float kRotateRect = -0.6F;
    static constexpr float kScaleRect = 0.6F;

    struct Refs {
        LayerSlots& slots;
        const Input& input;
        Screen screen;
        ValueLoader& editValues;
    };

    Pinch(const ScreenObject& host, float turnRate, const Refs& refs)
        : Component(host), turnRate_(turnRate), refs_(refs) {}

    void OnFrame() override;

private:
    /// How things stood when the second finger came down.
    struct TouchDown {
        LayerSlot* slot;
        Vec2 size;
        float initialFingersDistance;
    };

    void Follow(const TouchDown& start, const Touch& first, const Touch& second);

    float turnRate_;
    Refs refs_;
    std::optional<TouchDown> touchDown_;
};

}  // namespace vorda
