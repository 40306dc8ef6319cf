#pragma once

#include "core/LayerSlots.h"
#include "platform/objects/Slider.h"
#include "platform/services/Culture.h"

namespace vorda {

/// A developer's aid: while its row is shown, it mirrors the text in slot 1 and scales it by the
/// slider's value, in per cent.
class TextWrapSlider : public Component {
public:
    struct Refs {
        Preferences& prefs;
        LayerSlots& slots;
        Culture& culture;
        Label& txtValue;
        Label& vlaueTopTxt;  ///< The value label above the canvas.
    };

    TextWrapSlider(Slider& slider, const Refs& refs);

    void OnFrame() override;

private:
    const Slider& slider_;
    Refs refs_;
};

}  // namespace vorda
