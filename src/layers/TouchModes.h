#pragma once

#include <vector>

#include "layers/MoveOnCheck.h"
#include "layers/Pinch.h"

namespace vorda {

enum class TouchMode { Move, Turn, Scale };

/// What the touch-mode buttons of both button rows do to the selected layer.
class TouchModes : public Component {
public:
    struct Refs {
        Preferences& prefs;
        LayerSlots& slots;
        ModeWatchers watchers;
        Pinch& rotate;
        Pinch& scale;
        Graphic& moveIMG_IC;  ///< White in move-picture mode.
    };

    TouchModes(const ScreenObject& host, Refs refs) : Component(host), refs_(std::move(refs)) {}

    /// `marker` is shown while the mode is the chosen one.
    void AddButton(TouchMode mode, Button& startTap, ScreenObject& marker);
    /// The button (`MoveImgBtn`) after which a drag moves the picture inside its box.
    void AddMovePictureButton(Button& startTap);

    void OnStart() override { Choose(TouchMode::Turn); }
    void OnFrame() override;

private:
    void Choose(TouchMode mode);
    void OverrideDrag(bool allowed);

    Refs refs_;
    TouchMode mode_ = TouchMode::Turn;
    std::vector<std::pair<TouchMode, ScreenObject*>> markers_;
};

}  // namespace vorda
