#pragma once

#include "support/TestEditor.h"

namespace vorda {

/// The editor at its workspace, with short cuts through the sticker picker.
class StickerEditor : public TestEditor {
protected:
    void SetUp() override { OpenWorkspace(); }

    void OpenPicker() {
        Tap("Add");
        Tap("Add sticker");
    }

    /// Leaves the new layer selected, with its setup view open.
    LayerSlot& PlaceSticker(Vec2 position = {}) {
        OpenPicker();
        Tap("Shape");
        Tap("Shape 1");
        LayerSlot& slot = Slot(Prefs().Get(key::LayerSetup));
        slot.mro.SetPosition(position);
        return slot;
    }
};

}  // namespace vorda
