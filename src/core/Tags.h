#pragma once

#include <string>

#include "platform/objects/ScreenObject.h"

/// The tags by which components find objects.
namespace vorda::tag {

inline constexpr const char* kLayerRect = "layerRect";
inline constexpr const char* kFontName = "fontName";
inline constexpr const char* kRateOnBtn = "rateOnBtn";

inline std::string Text(int slot) {
    return Numbered("Text_", slot);
}

inline std::string Graphic(int slot) {
    return Numbered("Graphic_", slot);
}

}  // namespace vorda::tag
