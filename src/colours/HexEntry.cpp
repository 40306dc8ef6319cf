#include "colours/HexEntry.h"

#include "colours/HexDigits.h"

namespace vorda {
namespace {

constexpr Duration kClosingWait = std::chrono::milliseconds(50);

/// Only a to z, so that no language's rules can change the length of the text.
std::string InUpperCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') {
            letter += 'A' - 'a';
        }
    }
    return text;
}

}  // namespace

void HexEditStart::EnableScript() {
    refs_.hexEditView.Show();
    refs_.hexInputField.Activate();
    refs_.hexInputField.SetText(refs_.hexField.Text());
}

HexEditDone::HexEditDone(Button& startTap, const HexEntryRefs& refs)
    : ButtonComponent(startTap), startTap_(startTap), refs_(refs) {
    // Return may follow the last keystroke before the next frame does.
    refs_.hexInputField.OnTyped([this] { Judge(); });
}

void HexEditDone::OnStart() {
    refs_.hexInputField.SetText(refs_.tempHexText.Text());
}

void HexEditDone::EnableScript() {
    const std::string confirmed = refs_.hexInputField.Text();
    refs_.loop.After(kClosingWait, [this, confirmed] { functionA(confirmed); });
    refs_.tempHexText.SetText(confirmed);
    refs_.hexField.SetText(confirmed);
}

void HexEditDone::Judge() {
    const std::string text = InUpperCase(refs_.hexInputField.Text());
    refs_.hexInputField.SetText(text);
    refs_.hashTag.SetShown(!text.empty());

    const std::optional<Colour> typed = HexToColor(text);
    startTap_.SetInteractable(typed.has_value());
    refs_.hexDoneBtn.SetShown(typed.has_value());
    refs_.hexIputOK.SetShown(!typed);
    if (typed) {
        refs_.hexEditResult.SetColour(*typed);
    }
}

void HexEditDone::functionA(const std::string& confirmed) {
    refs_.hexEditView.Hide();
    refs_.colorPicker.SetResultolor(confirmed);
}

}  // namespace vorda
