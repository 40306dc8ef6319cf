/*
 * Carries a stored choice to the size fields and the highlight. ARSetup stores a number and raises
 * AspectEdit, which OnFrame looks for and answers once. Typing needs no flag: it stores the custom
 * number and moves the highlight at once.
 */
#include "canvas/ScreenSizePresets.h"

#include "canvas/Presets.h"
#include "core/Keys.h"
#include "core/Tints.h"

namespace vorda {

ScreenSizePresets::ScreenSizePresets(const ScreenObject& host, Preferences& prefs,
                                     SizeFields fields, std::vector<Marks> marks)
    : Component(host), prefs_(prefs), fields_(fields), marks_(std::move(marks)) {
    fields_.widthTxt.OnTyped([this] { ChooseCustomSize(); });
    fields_.heightTxt.OnTyped([this] { ChooseCustomSize(); });
    Highlight(1);
}

void ScreenSizePresets::OnFrame() {
    const int number = prefs_.Get(key::AspectSetup);
    const Preset* preset = FindPreset(number);
    if (prefs_.Get(key::AspectEdit) != 1 || preset == nullptr) {
        return;
    }
    // Lowered so that one tap fills the fields once; left at 1, each later frame would write over
    // what the user types.
    prefs_.Set(key::AspectEdit, 0);
    fields_.widthTxt.SetText(std::to_string(preset->size.width));
    fields_.heightTxt.SetText(std::to_string(preset->size.height));
    Highlight(number);
}

void ScreenSizePresets::ChooseCustomSize() {
    prefs_.Set(key::AspectSetup, kCustomSize);
    Highlight(kCustomSize);
}

void ScreenSizePresets::Highlight(int chosen) {
    int number = 0;
    for (const Marks& marks : marks_) {
        // Counts from 1 like the presets, so kCustomSize matches no preset's marks and turns them
        // all white.
        const Colour tint = ++number == chosen ? kHighlight : kWhite;
        marks.label.SetColour(tint);
        marks.icon.SetColour(tint);
    }
}

}  // namespace vorda
