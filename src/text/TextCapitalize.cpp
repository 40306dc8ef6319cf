/*
 * A tap flips the selected text layer's capitals mark, and each fixed step sets the two icons from
 * it.
 */
#include "text/TextCapitalize.h"

#include "core/Keys.h"

namespace vorda {

void TextCapitalize::EnableScript() {
    LayerSlot* slot = refs_.slots.Selected(LayerKind::Text);
    if (slot == nullptr) {
        return;
    }
    const bool capitals = !refs_.texts.InCapitals(*slot);
    if (capitals) {
        // Runs before SetCapitals, which rewrites the label that is stored here.
        refs_.prefs.Set(key::CapitalizeTempText, slot->txt.Text());
    }
    refs_.texts.SetCapitals(*slot, capitals);
}

void TextCapitalize::OnFixedStep() {
    if (const LayerSlot* slot = refs_.slots.Selected()) {
        refs_.icOn.SetShown(refs_.texts.InCapitals(*slot));
        refs_.icOff.SetShown(!refs_.icOn.IsShown());
    }
}

}  // namespace vorda
