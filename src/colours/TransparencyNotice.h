#pragma once

#include "colours/ColourTargets.h"

namespace vorda {

/// The picker never ends the background's transparency. While that hides what the picker does,
/// this says so, and offers to show the colour.
class TransparencyNotice : public Component {
public:
    TransparencyNotice(const ScreenObject& host, ScreenObject& notice, Button& showColour,
                       const ColourTargets& targets)
        : Component(host), notice_(notice), targets_(targets) {
        showColour.OnClick([this] { targets_.bgColor.Show(); });
    }

    void OnFrame() override {
        notice_.SetShown(targets_.OfPicker() == &targets_.bgColor && !targets_.bgColor.IsShown());
    }

private:
    ScreenObject& notice_;
    ColourTargets targets_;
};

}  // namespace vorda
