#pragma once

#include "core/Operations.h"
#include "core/SharedObjects.h"
#include "platform/Component.h"

namespace vorda {

/// Unfolds the add menu.
class AddBtnON : public ButtonComponent {
public:
    AddBtnON(AddMenu& addMenu, SaveViewPair save, SwatchPainter& colorSetup)
        : ButtonComponent(addMenu.addOn), addMenu_(addMenu), save_(save), colorSetup_(colorSetup) {}

    void EnableScript() override;

private:
    AddMenu& addMenu_;
    SaveViewPair save_;
    SwatchPainter& colorSetup_;
};

/// Folds the add menu. Its toggle is also the one left over when the menu has been put away, and
/// then it unfolds the menu, so that Add never takes two taps.
class AddBtnOFF : public ButtonComponent {
public:
    AddBtnOFF(AddMenu& addMenu, SaveViewPair save, AddBtnON& unfold)
        : ButtonComponent(addMenu.addOff), addMenu_(addMenu), save_(save), unfold_(unfold) {}

    void EnableScript() override;

private:
    AddMenu& addMenu_;
    SaveViewPair save_;
    AddBtnON& unfold_;
};

}  // namespace vorda
