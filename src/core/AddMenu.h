#pragma once

#include "platform/objects/Button.h"

namespace vorda {

/// The three add buttons, their inactive twins, and the pair of toggles of which one is shown.
struct AddMenu {
    explicit AddMenu(ScreenObject& parent);

    bool IsUnfolded() const { return imageBtn.IsShown(); }
    void Unfold();
    /// The twins take the add buttons' place.
    void Fold();
    /// Hides the add buttons and their twins, and leaves `toggle` as the shown one of the pair.
    void PutAway(const Button& toggle);

    Button& imageBtn;
    Button& textBtn;
    Button& graphicBtn;
    ScreenObject& imageBtnOff;
    ScreenObject& textBtnOff;
    ScreenObject& graphicBtnOff;
    Button& addOn;
    Button& addOff;

private:
    void Arrange(bool buttons, bool twins, const Button& toggle);
};

}  // namespace vorda
