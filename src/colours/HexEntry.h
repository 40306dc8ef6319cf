#pragma once

#include "colours/ColorPicker.h"
#include "platform/objects/InputField.h"

// The dialog in which a colour is typed as six hexadecimal digits.

namespace vorda {

struct HexEntryRefs {
    FrameLoop& loop;
    ColorPicker& colorPicker;
    Label& hexField;  ///< The picker's two hex texts.
    Label& tempHexText;
    ScreenObject& hexEditView;
    InputField& hexInputField;
    ScreenObject& hashTag;     ///< The "#" in front of a text that is not empty.
    ScreenObject& hexDoneBtn;  ///< Shown while the text is a colour.
    ScreenObject& hexIputOK;   ///< The hint that is shown while it is not.
    ImageObject& hexEditResult;
};

/// Opens the dialog on the picker's colour.
class HexEditStart : public ButtonComponent {
public:
    HexEditStart(Button& startTap, const HexEntryRefs& refs)
        : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    HexEntryRefs refs_;
};

/// Judges and previews the text, and hands it to the picker when it is confirmed.
class HexEditDone : public ButtonComponent {
public:
    HexEditDone(Button& startTap, const HexEntryRefs& refs);

    void OnStart() override;
    void OnFrame() override { Judge(); }
    void EnableScript() override;

private:
    void Judge();
    /// Closes the dialog and applies the text as it stood at the tap.
    void functionA(const std::string& confirmed);

    Button& startTap_;
    HexEntryRefs refs_;
};

}  // namespace vorda
