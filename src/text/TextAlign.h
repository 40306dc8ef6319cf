#pragma once

#include "core/LayerSlots.h"

namespace vorda {

/// Steps the selected text from centre to right to left. Each label's own alignment is the record
/// of its step, and the button shows the icon of the selected one's.
class TextAlign : public ButtonComponent {
public:
    struct Icons {
        ScreenObject& left;
        ScreenObject& center;
        ScreenObject& right;
    };

    TextAlign(Button& startTap, const Icons& icons, LayerSlots& slots)
        : ButtonComponent(startTap), icons_(icons), slots_(slots) {}

    void EnableScript() override;
    void OnFixedStep() override;

private:
    Icons icons_;
    LayerSlots& slots_;
};

}  // namespace vorda
