/*
 * Two buttons unfold and fold the add menu, and both close the save view on the way.
 */
#include "shell/workspace/AddMenuButtons.h"

namespace vorda {

void AddBtnON::EnableScript() {
    addMenu_.Unfold();
    save_.Close();
    colorSetup_.UpdatedColor();
}

void AddBtnOFF::EnableScript() {
    if (!addMenu_.IsUnfolded()) {
        unfold_.EnableScript();
        return;
    }
    addMenu_.Fold();
    save_.Close();
}

}  // namespace vorda
