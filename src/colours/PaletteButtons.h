#pragma once

#include "core/Operations.h"
#include "platform/Preferences.h"
#include "platform/objects/Label.h"

namespace vorda {

struct PaletteRefs {
    Preferences& prefs;
    FrameLoop& loop;
    SwatchPainter& colorSetup;
    const Label& hexTextView;    ///< The picker's colour, as six digits.
    ScreenObject& colorsDialog;  ///< Confirms that the palette is kept.
};

/// Stores the picker's colour in a palette slot.
class ColorBtn : public ButtonComponent {
public:
    ColorBtn(Button& startTap, int slot, const PaletteRefs& refs)
        : ButtonComponent(startTap), slot_(slot), refs_(refs) {}

    void EnableScript() override;

private:
    int slot_;
    PaletteRefs refs_;
};

/// Brings the default palette back, for this run and for the next.
class ColorResetBtn : public ButtonComponent {
public:
    ColorResetBtn(Button& startTap, const PaletteRefs& refs)
        : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    PaletteRefs refs_;
};

/// Makes the palette last from run to run, later edits included, until it is reset.
class ColorsSave : public ButtonComponent {
public:
    ColorsSave(Button& startTap, const PaletteRefs& refs)
        : ButtonComponent(startTap), startTap_(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    /// Ends the confirmation.
    void functionA();

    Button& startTap_;
    PaletteRefs refs_;
};

}  // namespace vorda
