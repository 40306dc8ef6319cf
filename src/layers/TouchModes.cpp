#include "layers/TouchModes.h"

#include "core/Keys.h"

namespace vorda {

void TouchModes::AddButton(TouchMode mode, Button& startTap, ScreenObject& marker) {
    startTap.OnClick([this, mode] { Choose(mode); });
    markers_.emplace_back(mode, &marker);
}

void TouchModes::AddMovePictureButton(Button& startTap) {
    startTap.OnClick([this] {
        refs_.prefs.Set(key::MoveImage, DragTarget::Picture);
        refs_.moveIMG_IC.SetColour(kWhite);
    });
}

void TouchModes::OnFrame() {
    // For as long as Move or Crop is lit, it holds in a setup view too, whichever layer is
    // selected or made.
    if (mode_ == TouchMode::Move || refs_.prefs.Get(key::MoveImage) == DragTarget::Picture) {
        OverrideDrag(true);
    }
}

void TouchModes::Choose(TouchMode mode) {
    mode_ = mode;
    OverrideDrag(mode == TouchMode::Move);
    refs_.scale.SetEnabled(mode == TouchMode::Scale);
    refs_.rotate.SetEnabled(mode == TouchMode::Turn);
    for (const auto& [markedMode, marker] : markers_) {
        marker->SetShown(markedMode == mode);
    }
}

void TouchModes::OverrideDrag(bool allowed) {
    for (const LayerSlot& slot : refs_.slots.VisiblySelected()) {
        refs_.watchers[slot.number - 1]->OverrideDrag(allowed);
    }
}

}  // namespace vorda
