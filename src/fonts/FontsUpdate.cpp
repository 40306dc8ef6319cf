/*
 * Moves the highlight in the font list by whitening the labels that can be found and then tinting
 * the one that the font key names.
 */
#include "fonts/FontsUpdate.h"

#include "core/Keys.h"
#include "core/Tags.h"
#include "core/Tints.h"

namespace vorda {

FontsUpdate::FontsUpdate(const ScreenObject& host, Preferences& prefs, const Scene& scene,
                         std::vector<Label*> labels)
    : Component(host), prefs_(prefs), scene_(scene), labels_(std::move(labels)) {}

void FontsUpdate::FontClickUpdate() {
    // Whitening has to come first, or it would wipe out the new highlight.
    ChangeColorToWhite();
    prefs_.Set(key::FontChanged, 1);
    const int chosen = prefs_.Get(key::FontSelect);
    // Font 5 is labels_[4]; 0 or a number past the list highlights nothing.
    if (chosen >= 1 && chosen <= std::ssize(labels_)) {
        labels_[chosen - 1]->SetColour(kHighlight);
    }
}

void FontsUpdate::FontClickCheck() {
    if (prefs_.Get(key::FontChanged) == 0) {
        ChangeColorToWhite();
    }
}

void FontsUpdate::ChangeColorToWhite() {
    for (Label* label : scene_.FindTagged<Label>(tag::kFontName)) {
        label->SetColour(kWhite);
    }
}

}  // namespace vorda
