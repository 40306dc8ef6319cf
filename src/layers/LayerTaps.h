#pragma once

#include "core/LayerSlots.h"
#include "platform/Input.h"
#include "platform/Screen.h"

namespace vorda {

/// Turns a touch into a tap on the front layer beneath it. A finger that moves drags the selected
/// layer and taps nothing; if none is selected, it picks up the one that it came down on.
class LayerTaps : public Component {
public:
    LayerTaps(const ScreenObject& host, LayerSlots& slots, const Input& input, Screen screen)
        : Component(host), slots_(slots), input_(input), screen_(screen) {}

    void OnFrame() override;

private:
    Button* TargetAt(Vec2 pixel) const;

    LayerSlots& slots_;
    const Input& input_;
    Screen screen_;
    Button* pressed_ = nullptr;
};

}  // namespace vorda
