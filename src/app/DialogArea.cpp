/*
 * Gives each button directly inside a tagged message dialog a component that closes that dialog;
 * other dialogs and buttons nested deeper are passed over.
 */
#include "app/Layout.h"
#include "shell/CloseDialog.h"

namespace vorda {

void LayOutDialogs(Stage& stage) {
    for (const auto& dialog : stage.ui.dialogs.Children()) {
        if (dialog->Tag() != MessageDialog::kTag) {
            continue;
        }
        for (const auto& child : dialog->Children()) {
            if (auto* ok = dynamic_cast<Button*>(child.get())) {
                stage.loop.Add<CloseDialog>(*ok, *dialog);
            }
        }
    }
}

}  // namespace vorda
