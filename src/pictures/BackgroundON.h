#pragma once

#include "core/Operations.h"
#include "core/SharedObjects.h"
#include "platform/Component.h"
#include "platform/Preferences.h"

namespace vorda {

/// Opens the background's setup view, with no layer selected.
class BackgroundON : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        SharedObjects& ui;
        SwatchPainter& colorSetup;
        SliderPanel& sliderSetup;
    };

    BackgroundON(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    Refs refs_;
};

}  // namespace vorda
