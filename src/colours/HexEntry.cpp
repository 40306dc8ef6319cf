#include "colours/HexEntry.h"

#include <algorithm>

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

/// What the field keeps of a text: six characters, after any "#" or spaces that were pasted too.
std::string Kept(std::string text) {
    text.erase(0, text.find_first_not_of("# "));
    int characters = 0;
    const auto startsTheSeventh = [&characters](unsigned char byte) {
        return (byte & 0xC0U) != 0x80 && ++characters > 6;
    };
    text.erase(std::ranges::find_if(text, startsTheSeventh), text.end());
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
    const std::string text = InUpperCase(Kept(refs_.hexInputField.Text()));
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
