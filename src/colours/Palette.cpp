/*
 * Reads palette slots from the preferences, with a built-in colour behind each one.
 */
#include "colours/Palette.h"

#include <array>

#include "core/Keys.h"

namespace vorda {
namespace {

// Listed in slot order. Each text must parse, since PaletteColour reads the default even when the
// slot holds a colour.
constexpr std::array<const char*, kPaletteSize> kDefaultPalette = {
    "#FF5C59", "#FFBD4A", "#FCFA4E", "#97E364", "#31B825", "#3FD8E0", "#2DB2FA", "#4F72FF",
    "#B760E6", "#FF63AC", "#000000", "#666666", "#A8A8A8", "#D9D9D9", "#FFFFFF",
};

}  // namespace

Colour PaletteColour(const Preferences& prefs, int slot) {
    // Slot 1 is at index 0; a slot outside 1 to 15 makes at() throw.
    const Colour byDefault = ParseColour(kDefaultPalette.at(slot - 1)).value();
    return ParseColour(prefs.Get(key::ColorSetUp(slot))).value_or(byDefault);
}

void WriteDefaultPalette(Preferences& prefs) {
    for (int slot = 1; slot <= kPaletteSize; ++slot) {
        prefs.Set(key::ColorSetUp(slot), kDefaultPalette.at(slot - 1));
    }
}

}  // namespace vorda
