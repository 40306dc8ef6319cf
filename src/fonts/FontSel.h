/*
 * Makes the tapped font the current choice, moves the highlight to its label and then sets the
 * selected text layer in it.
 */
#pragma once

#include "core/Keys.h"
#include "core/LayerSlots.h"
#include "core/Tags.h"
#include "fonts/FontsUpdate.h"

namespace vorda {

/// The font buttons `FontSel_1` to `FontSel_900`. Each gives its font to the selected text layer.
class FontSel : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        const Scene& scene;
        LayerSlots& slots;
        FontsUpdate& fontsUpdateScript;
    };

    FontSel(Button& startTap, int font, const Refs& refs)
        : ButtonComponent(startTap), font_(font), refs_(refs) {}

    void EnableScript() override {
        // The key comes first, since FontClickUpdate reads it to find the label to highlight.
        refs_.prefs.Set(key::FontSelect, font_);
        refs_.fontsUpdateScript.FontClickUpdate();
        // With no text layer selected, the choice and the highlight still change, but no text
        // does.
        if (const LayerSlot* slot = refs_.slots.Selected(LayerKind::Text)) {
            for (Label* text : refs_.scene.FindTagged<Label>(tag::Text(slot->number))) {
                text->SetFont(font_);
            }
        }
    }

private:
    int font_;
    Refs refs_;
};

}  // namespace vorda
