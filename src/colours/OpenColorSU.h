#pragma once

#include "core/Keys.h"
#include "core/SharedObjects.h"

namespace vorda {

/// Opens the colour view for whatever the open setup view was about.
class OpenColorSU : public ButtonComponent {
public:
    OpenColorSU(Button& startTap, Preferences& prefs, EditButtonPair edit)
        : ButtonComponent(startTap), prefs_(prefs), edit_(edit) {}

    void EnableScript() override {
        prefs_.Set(key::SetupMode, ViewMode::Colours);
        edit_.OfferClose();
    }

private:
    Preferences& prefs_;
    EditButtonPair edit_;
};

}  // namespace vorda
