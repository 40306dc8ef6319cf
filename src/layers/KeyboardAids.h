#pragma once

#include "core/LayerSlots.h"
#include "platform/Input.h"

// Two aids for testing on a desktop. Both act on the selected layer.

namespace vorda {

/// Z turns the layer left and X turns it right, for as long as they are held.
class RotateModifierScript : public Component {
public:
    RotateModifierScript(const ScreenObject& host, LayerSlots& slots, const Input& input,
                         const FrameLoop& loop)
        : Component(host), slots_(slots), input_(input), loop_(loop) {}

    void OnFrame() override;

private:
    LayerSlots& slots_;
    const Input& input_;
    const FrameLoop& loop_;
    float rotateSpeed_ = 10;  ///< Degrees a second.
};

/// C shrinks the layer and V enlarges it, in every frame in which they are held.
class ScaleModifierScript : public Component {
public:
    ScaleModifierScript(const ScreenObject& host, LayerSlots& slots, const Input& input)
        : Component(host), slots_(slots), input_(input) {}

    void OnFrame() override;

private:
    LayerSlots& slots_;
    const Input& input_;
    float scaleSpeed_ = 1;  ///< Tenths a frame.
};

}  // namespace vorda
