/*
 * Matches a slot's drags to the view mode while its selection rectangle is shown. `dragAskedFor_`
 * carries the choice made through `OverrideDrag` from frame to frame in the setup views, until the
 * workspace or a deselection clears it.
 */
#include "layers/MoveOnCheck.h"

#include "core/Keys.h"

namespace vorda {

MoveOnCheck::MoveOnCheck(LayerSlot& slot, LayerDrag& moveRect, LayerDrag& moveImg, const Refs& refs)
    : Component(slot.mo),
      layerRect_(slot.layRect),
      moveRect_(moveRect),
      moveImg_(moveImg),
      refs_(refs) {
    SetEnabled(false);
}

void MoveOnCheck::OnFrame() {
    if (layerRect_.IsShown()) {
        FollowViewMode(refs_.prefs.Get(key::SetupMode));
    }
    // Checked last, to overrule a drag that the view mode has just allowed.
    if (refs_.saveView.IsShown() || refs_.eyeOFF.IsShown()) {
        EndSelection();
    }
}

void MoveOnCheck::Deselect() {
    SetEnabled(false);
    dragAskedFor_ = false;
    EndSelection();
}

void MoveOnCheck::OverrideDrag(bool allowed) {
    dragAskedFor_ = allowed;
    AllowDrag(allowed);
}

void MoveOnCheck::FollowViewMode(ViewMode mode) {
    if (mode == ViewMode::Workspace) {
        dragAskedFor_ = false;
        AllowDrag(true);
        refs_.layerTopBtns.EnableLayerTop();
    } else if (mode == ViewMode::Background) {
        // Unlike `Deselect`, this leaves the watcher switched on.
        EndSelection();
    } else if (mode >= ViewMode::Picture && mode <= ViewMode::Fonts) {
        AllowDrag(dragAskedFor_);
    }
}

void MoveOnCheck::AllowDrag(bool allowed) {
    // Both are switched together, since `MoveImage` decides which one acts.
    moveRect_.SetEnabled(allowed);
    moveImg_.SetEnabled(allowed);
}

void MoveOnCheck::EndSelection() {
    AllowDrag(false);
    layerRect_.Hide();
}

}  // namespace vorda
