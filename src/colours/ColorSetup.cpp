/*
 * Repaints the registered swatches from the stored palette whenever UpdatedColor is called.
 */
#include "colours/ColorSetup.h"

#include "colours/Palette.h"
#include "core/Keys.h"

namespace vorda {

void ColorSetup::UpdatedColor() {
    // At 0 the defaults overwrite all slots before painting; a value other than 0 or 1 leaves
    // palette and swatches alone.
    const int changed = prefs_.Get(key::ColorSetupChange);
    if (changed == 0) {
        WriteDefaultPalette(prefs_);
    } else if (changed != 1) {
        return;
    }
    for (const Swatch& swatch : swatches_) {
        swatch.image->SetColour(PaletteColour(prefs_, swatch.slot));
    }
}

}  // namespace vorda
