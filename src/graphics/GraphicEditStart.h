/*
 * Starts a sticker layer by claiming a slot, and changes the screen to the picker only once that
 * has succeeded.
 */
#pragma once

#include "core/Keys.h"
#include "core/LayerCreation.h"
#include "core/SharedObjects.h"

namespace vorda {

/// The add-sticker button: reserves a slot and opens the sticker picker.
class GraphicEditStart : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        AddMenu& addMenu;
        EditButtonPair edit;
        LayerCreation creation;
    };

    GraphicEditStart(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override {
        // If Begin refuses, the mode and the menu must stay as they are, or the picker would open
        // with no slot to fill.
        if (!refs_.creation.Begin()) {
            return;
        }
        refs_.prefs.Set(key::SetupMode, ViewMode::StickerPicker);
        refs_.addMenu.PutAway(refs_.addMenu.addOff);
        refs_.edit.OfferClose();
    }

private:
    Refs refs_;
};

}  // namespace vorda
