/*
 * Turns a tap on a palette swatch into a colour for the selected layer or the background.
 */
#include "colours/SwatchButtons.h"

#include "colours/Palette.h"

namespace vorda {

void LayerColorBtn::EnableScript() {
    if (Graphic* layer = targets_.Layer(kind_)) {
        layer->SetColour(PaletteColour(prefs_, slot_));
    }
}

void BGColorBtn::EnableScript() {
    // Ends the transparency that `BGColorTransparent` sets by hiding this object; a new colour
    // alone would stay unseen.
    bgColor_.Show();
    bgColor_.SetColour(PaletteColour(prefs_, slot_));
}

}  // namespace vorda
