#pragma once

#include "core/Operations.h"
#include "layers/LayerDrag.h"

namespace vorda {

/// A slot's mode watcher. It keeps the dragging of the selected layer in step with the view mode,
/// and ends the visible selection when the preview or the save view comes up.
class MoveOnCheck : public Component {
public:
    struct Refs {
        const Preferences& prefs;
        LayerButtonRow& layerTopBtns;
        const ScreenObject& eyeOFF;  ///< The preview's exit button.
        const ScreenObject& saveView;
    };

    /// Starts switched off.
    MoveOnCheck(LayerSlot& slot, LayerDrag& moveRect, LayerDrag& moveImg, const Refs& refs);

    void OnFrame() override;

    /// Switches off the watcher and both drags, and hides the selection rectangle.
    void Deselect();
    /// Allows or forbids dragging on a person's word. In the workspace dragging is always
    /// allowed; in a setup view the word stands until the next selection.
    void OverrideDrag(bool allowed);

private:
    void FollowViewMode(ViewMode mode);
    void AllowDrag(bool allowed);
    void EndSelection();

    ScreenObject& layerRect_;
    LayerDrag& moveRect_;
    LayerDrag& moveImg_;
    Refs refs_;
    bool dragAskedFor_ = false;
};

/// The watchers of all slots, that of slot 1 first.
using ModeWatchers = std::vector<MoveOnCheck*>;

}  // namespace vorda
