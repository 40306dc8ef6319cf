#pragma once

#include "core/LayerCreation.h"
#include "core/SharedObjects.h"
#include "text/SpacingReset.h"
#include "text/TextBtn.h"

// The buttons that open and close the text entry. It serves a new layer and an old one alike:
// `LayerSetup` names the slot.

namespace vorda {

/// The add-text button.
class TextEditStart : public ButtonComponent {
public:
    TextEditStart(SharedObjects& ui, const LayerCreation& creation)
        : ButtonComponent(ui.addMenu.textBtn), ui_(ui), creation_(creation) {}

    void EnableScript() override;

private:
    SharedObjects& ui_;
    LayerCreation creation_;
};

/// Puts the entered text on the layer and goes on to the text setup view.
class TextEditDone : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        SharedObjects& ui;
        LayerSlots& slots;
        LayerTexts& texts;
        SpacingReset& spacingReset;
        Label& tempText;  ///< Never shown: the text entered last.
        TextBtn& txtBtn;
        SliderPanel& sliderSetup;
        ValueLoader& editValues;
        LayerButtonRow& layerTopBtns;
    };

    TextEditDone(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    void PutTextOnLayer();
    void OpenSetupView();

    Refs refs_;
};

/// Closes the entry: an old layer stays as it was, and a new one takes no slot.
class TextEditCancel : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        LayerSlots& slots;
        SpacingReset& spacingReset;
        ScreenObject& txtEditView;
    };

    TextEditCancel(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    Refs refs_;
};

}  // namespace vorda
