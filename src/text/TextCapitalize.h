#pragma once

#include "text/LayerTexts.h"

namespace vorda {

/// Puts the selected text in capitals, or back as it was entered. Its icon follows the selection.
class TextCapitalize : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        LayerSlots& slots;
        LayerTexts& texts;
        ScreenObject& icOn;
        ScreenObject& icOff;
    };

    TextCapitalize(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;
    void OnFixedStep() override;

private:
    Refs refs_;
};

}  // namespace vorda
