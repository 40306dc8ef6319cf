/*
 * Shows a dialog when its button is clicked. The dialog belongs to someone else and must outlive
 * this component.
 */
#pragma once

#include "platform/Component.h"

namespace vorda {

class OpenDialog : public ButtonComponent {
public:
    OpenDialog(Button& startTap, ScreenObject& dialog)
        : ButtonComponent(startTap), dialog_(dialog) {}

    void EnableScript() override { dialog_.Show(); }

private:
    ScreenObject& dialog_;
};

}  // namespace vorda
