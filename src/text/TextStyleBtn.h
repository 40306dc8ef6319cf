#pragma once

#include "core/ButtonFlash.h"
#include "core/LayerSlots.h"

namespace vorda {

/// The bold or the italic button. It toggles its own switch, one of a pair that serves all layers,
/// and gives the selected layer the style that the whole pair then names.
class TextStyleBtn : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        LayerSlots& slots;
    };

    /// Adds a marker, named after the button with ".marker", which is shown while the switch is on.
    TextStyleBtn(Button& startTap, Key<int> ownKey, const Refs& refs);

    void EnableScript() override;

private:
    Key<int> ownKey_;
    Refs refs_;
    ScreenObject& marker_;
    ButtonFlash flash_;
};

}  // namespace vorda
