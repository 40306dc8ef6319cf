#pragma once

#include "platform/FrameLoop.h"

namespace vorda {

/// Shows the frame time and the frame rate in the screen's top left corner.
class FPS : public Component {
public:
    FPS(const ScreenObject& host, FrameLoop& loop, PixelSize screen)
        : Component(host), loop_(loop), screen_(screen) {}

    void OnFrame() override;
    void OnOverlay(Overlay& overlay) override;

private:
    FrameLoop& loop_;
    PixelSize screen_;
    /// The smoothed frame time, in seconds.
    float deltaTime_ = 0;
};

}  // namespace vorda
