#include "layers/MoveRectON.h"

#include "core/Keys.h"
#include "core/Waits.h"

namespace vorda {

void MoveRectON::EnableScript() {
    // `LayerSetup` holds the slot reserved for the sticker; selecting would put it on this layer.
    if (refs_.prefs.Get(key::SetupMode) == ViewMode::StickerPicker) {
        return;
    }
    refs_.prefs.Set(key::LayerSetup, slot_.number);
    refs_.loop.After(kMoment, [this] { functionA(); });
    refs_.layerDisable.DisableLayRects();
    refs_.save.Close();
}

void MoveRectON::functionA() {
    // A later tap has taken over. With two layers shown as selected, Delete would take both.
    if (refs_.prefs.Get(key::LayerSetup) != slot_.number) {
        return;
    }
    moveOnCheck_.SetEnabled(true);
    slot_.layRect.Show();
    refs_.editValues.GetSetValues();
}

}  // namespace vorda
