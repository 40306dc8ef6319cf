#pragma once

#include "core/Keys.h"
#include "core/Tags.h"
#include "fonts/FontsUpdate.h"

namespace vorda {

/// The font buttons `FontSel_1` to `FontSel_900`. Each gives its font to the selected text layer.
class FontSel : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        const Scene& scene;
        FontsUpdate& fontsUpdateScript;
    };

    FontSel(Button& startTap, int font, const Refs& refs)
        : ButtonComponent(startTap), font_(font), refs_(refs) {}

    void EnableScript() override {
        refs_.prefs.Set(key::FontSelect, font_);
        refs_.fontsUpdateScript.FontClickUpdate();
        // Finds nothing unless the number names a slot that shows a text.
        const std::string selectedText = tag::Text(refs_.prefs.Get(key::LayerSetup));
        for (Label* text : refs_.scene.FindTagged<Label>(selectedText)) {
            text->SetFont(font_);
        }
    }

private:
    int font_;
    Refs refs_;
};

}  // namespace vorda
