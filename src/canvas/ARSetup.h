#pragma once

#include "core/Keys.h"
#include "platform/Component.h"

namespace vorda {

/// The button of one canvas preset ("AR": aspect ratio). `ScreenSizePresets` applies the choice.
class ARSetup : public ButtonComponent {
public:
    ARSetup(Button& startTap, int number, Preferences& prefs)
        : ButtonComponent(startTap), number_(number), prefs_(prefs) {}

    void EnableScript() override {
        prefs_.Set(key::AspectSetup, number_);
        prefs_.Set(key::AspectEdit, 1);
    }

private:
    int number_;
    Preferences& prefs_;
};

}  // namespace vorda
