#pragma once

#include <bitset>

#include "core/LayerSlots.h"
#include "platform/services/Culture.h"

namespace vorda {

/// The one writer of the text layers' labels. A label is always its own layer's entered text, in
/// capitals if its own mark says so, and spaced by its own `LetterSpace` key.
class LayerTexts : public Component {
public:
    LayerTexts(const ScreenObject& host, Preferences& prefs, Culture& culture)
        : Component(host), prefs_(prefs), culture_(culture) {}

    void Enter(LayerSlot& slot, const std::string& text);

    bool InCapitals(const LayerSlot& slot) const { return capitals_[slot.number - 1]; }
    void SetCapitals(LayerSlot& slot, bool capitals);

    /// The number of spaces after each character, the last one and line breaks included.
    int Spacing(const LayerSlot& slot) const;
    void SetSpacing(LayerSlot& slot, int spaces);

private:
    void WriteLabel(LayerSlot& slot);
    std::string Spaced(const std::string& text, int spaces);

    Preferences& prefs_;
    Culture& culture_;
    std::bitset<kSlotCount> capitals_;
};

}  // namespace vorda
