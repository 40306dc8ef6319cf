/*
 * The first keystroke of an entry sets the selected text layer's spacing to 0 and remembers the
 * old value, which Undo writes back and Keep drops.
 */
#include "text/SpacingReset.h"

namespace vorda {

SpacingReset::SpacingReset(InputField& textInput, const Refs& refs)
    : Component(textInput), refs_(refs) {
    textInput.OnTyped([this] { OnTyped(); });
}

void SpacingReset::Undo() {
    LayerSlot* slot = refs_.slots.Selected(LayerKind::Text);
    if (slot != nullptr && spacingBeforeTyping_) {
        SetSpacing(*slot, *spacingBeforeTyping_);
    }
    spacingBeforeTyping_.reset();
}

void SpacingReset::OnTyped() {
    LayerSlot* slot = refs_.slots.Selected(LayerKind::Text);
    // Later keystrokes must not get in here, or the 0 would replace the remembered spacing.
    if (slot != nullptr && !spacingBeforeTyping_) {
        spacingBeforeTyping_ = refs_.texts.Spacing(*slot);
        SetSpacing(*slot, 0);
    }
}

void SpacingReset::SetSpacing(LayerSlot& slot, int spaces) {
    refs_.texts.SetSpacing(slot, spaces);
    refs_.editValues.GetSetValues();
}

}  // namespace vorda
