#pragma once

#include <optional>

#include "core/Operations.h"
#include "platform/objects/InputField.h"
#include "text/LayerTexts.h"

namespace vorda {

/// Typing into a layer's text takes its letter spacing away. The old spacing is remembered until
/// the entry ends, so that a cancelled entry leaves the layer as it was.
class SpacingReset : public Component {
public:
    struct Refs {
        LayerSlots& slots;
        LayerTexts& texts;
        ValueLoader& editValues;
    };

    SpacingReset(InputField& textInput, const Refs& refs);

    void Keep() { spacingBeforeTyping_.reset(); }
    void Undo();

private:
    void OnTyped();
    void SetSpacing(LayerSlot& slot, int spaces);

    Refs refs_;
    std::optional<int> spacingBeforeTyping_;
};

}  // namespace vorda
