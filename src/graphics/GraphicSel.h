#pragma once

#include "core/Keys.h"
#include "core/Tags.h"
#include "graphics/GraphicEditDone.h"

namespace vorda {

/// An item of the sticker picker, of whichever category: places its sticker in the reserved slot.
class GraphicSel : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        const Scene& scene;
        GraphicEditDone& graphicEditDone;
    };

    GraphicSel(Button& startTap, StickerPicture sticker, const Refs& refs)
        : ButtonComponent(startTap), sprite_source_(sticker), refs_(refs) {}

    void EnableScript() override {
        // First, since a search by tag finds only what is on screen.
        refs_.graphicEditDone.EnableGraphicLayer();
        const int slot = refs_.prefs.Get(key::LayerSetup);
        for (ImageObject* image : refs_.scene.FindTagged<ImageObject>(tag::Graphic(slot))) {
            image->SetPicture(sprite_source_);
        }
    }

private:
    StickerPicture sprite_source_;
    Refs refs_;
};

}  // namespace vorda
