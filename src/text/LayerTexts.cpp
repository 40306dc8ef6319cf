/*
 * Rebuilds a layer's label from its entered text, capitals mark and stored spacing; each setter
 * changes one of these and calls WriteLabel, so the entered text survives every restyling.
 */
#include "text/LayerTexts.h"

#include <algorithm>

#include "core/Keys.h"

namespace vorda {

void LayerTexts::Enter(LayerSlot& slot, const std::string& text) {
    slot.enteredText.SetText(text);
    WriteLabel(slot);
}

void LayerTexts::SetCapitals(LayerSlot& slot, bool capitals) {
    capitals_[slot.number - 1] = capitals;
    WriteLabel(slot);
}

int LayerTexts::Spacing(const LayerSlot& slot) const {
    return prefs_.Get(key::LetterSpace(slot.number));
}

void LayerTexts::SetSpacing(LayerSlot& slot, int spaces) {
    prefs_.Set(key::LetterSpace(slot.number), spaces);
    WriteLabel(slot);
}

void LayerTexts::WriteLabel(LayerSlot& slot) {
    const std::string& entered = slot.enteredText.Text();
    // A negative stored value counts as 0.
    const int spaces = std::max(Spacing(slot), 0);
    slot.txt.SetLetterSpacing(spaces);
    slot.txt.SetText(Spaced(InCapitals(slot) ? culture_.ToUpper(entered) : entered, spaces));
}

std::string LayerTexts::Spaced(const std::string& text, int spaces) {
    if (spaces <= 0) {
        return text;
    }
    std::string spaced;
    // Spaces follow the last character too: with 2 spaces, "AB" becomes "A", two spaces, "B", two
    // spaces.
    for (const std::string& character : culture_.SplitIntoCharacters(text)) {
        spaced.append(character).append(spaces, ' ');
    }
    return spaced;
}

}  // namespace vorda
