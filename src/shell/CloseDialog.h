/*
 * Hides a dialog when its button is clicked. The dialog is only referenced, so it must outlive
 * this component.
 */
#pragma once

#include "platform/Component.h"

namespace vorda {

class CloseDialog : public ButtonComponent {
public:
    CloseDialog(Button& startTap, ScreenObject& dialog)
        : ButtonComponent(startTap), dialog_(dialog) {}

    void EnableScript() override { dialog_.Hide(); }

private:
    ScreenObject& dialog_;
};

}  // namespace vorda
