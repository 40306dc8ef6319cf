#pragma once

#include "platform/Colour.h"
#include "platform/Preferences.h"

namespace vorda {

/// The palette's slots count from 1.
inline constexpr int kPaletteSize = 15;

/// The colour that a slot holds now. A stored text that is no colour stands for the slot's default.
Colour PaletteColour(const Preferences& prefs, int slot);

void WriteDefaultPalette(Preferences& prefs);

}  // namespace vorda
