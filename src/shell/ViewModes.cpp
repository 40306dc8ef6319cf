#include "shell/ViewModes.h"

namespace vorda {

void ApplyViewMode(ViewMode mode, SharedObjects& ui, ThumbnailBlanker& graphicsOFF) {
    using enum ViewMode;
    if (mode < Workspace || mode > Fonts) {
        return;
    }
    ui.addBtns.SetShown(mode == Workspace);
    ui.viewBtns.SetShown(mode == Workspace);
    ui.backgroundSUView.SetShown(mode == Background);
    // The colour view goes on colouring the background if it was opened from there.
    if (mode != Colours && mode != Graphic) {
        ui.bgColorEnable.SetShown(mode == Background);
    }
    ui.imageSUView.SetShown(mode == Picture);
    ui.textSUView.SetShown(mode == Text || mode == Fonts);
    ui.graphicSUSelect.SetShown(mode == StickerPicker);
    if (mode != StickerPicker) {
        graphicsOFF.EnableGarphicsOff();
    }
    ui.graphicSUView.SetShown(mode == Graphic);
    ui.colorSUView.SetShown(mode == Colours);
    // Whatever order two quick taps wrote in, a setup view has its way out.
    if (mode == Workspace) {
        ui.edit.OfferEdit();
    } else {
        ui.edit.OfferClose();
    }
}

}  // namespace vorda
