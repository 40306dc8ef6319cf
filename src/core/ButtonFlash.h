#pragma once

#include "platform/FrameLoop.h"

namespace vorda {

/// A button's brief feedback.
class ButtonFlash {
public:
    /// Adds the feedback object, named after the button with ".flash".
    ButtonFlash(Button& button, FrameLoop& loop)
        : btnAnim_(button.AddHidden(button.Name() + ".flash")), loop_(loop) {}

    /// A second tap does not prolong the flash of the first.
    void PlayBtnAnim() {
        loop_.After(std::chrono::milliseconds(350), [this] { btnAnim_.Hide(); });
        btnAnim_.Show();
    }

private:
    ScreenObject& btnAnim_;
    FrameLoop& loop_;
};

}  // namespace vorda
