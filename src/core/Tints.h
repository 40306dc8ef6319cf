#pragma once

#include "platform/Colour.h"

namespace vorda {

/// The chosen entry of a list; the others are white.
inline constexpr Colour kHighlight = Colour::FromRgb(0x06EFFF);
inline constexpr Colour kInactive = Colour::FromRgb(0x9F9F9F);
/// What a sticker starts with.
inline constexpr Colour kStickerTint = Colour::FromRgb(0xFF5C59);

}  // namespace vorda
