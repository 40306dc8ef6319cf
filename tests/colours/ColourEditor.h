#pragma once

#include "colours/HexDigits.h"
#include "platform/objects/Pad.h"
#include "support/TestEditor.h"

namespace vorda {

/// The wired editor, with the steps that the tests of the colours share.
class ColourEditor : public TestEditor {
protected:
    static constexpr const char* kSquare = "Saturation and value";
    static constexpr const char* kHueBar = "Hue bar";

    void OpenBackgroundPicker() {
        Tap("Background");
        Tap("Colours");
    }

    /// Opens the setup view of a text or sticker layer.
    void Edit(LayerSlot& layer) {
        layer.tapTarget.Tap();
        Settle();
        Tap("Edit");
        if (layer.Kind() == LayerKind::Text) {
            Tap("Cancel");
        }
    }

    /// Presses and releases within one frame.
    void Pick(const char* title, Vec2 point) {
        auto& pad = Offered<Pad>(title);
        pad.Press(point);
        pad.Release();
        Settle();
    }

    void TypeColour(const std::string& digits) {
        Tap("Hex");
        Type("Hex colour", digits);
        Tap("Done");
    }

    std::string TextOf(std::string_view label) { return Object<Label>(label).Text(); }
    std::string HexOf(std::string_view graphic) {
        return ColorToHex(Object<Graphic>(graphic).GetColour());
    }
};

}  // namespace vorda
