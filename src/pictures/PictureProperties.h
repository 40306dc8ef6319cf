#pragma once

#include <vector>

#include "core/properties/Property.h"
#include "platform/Preferences.h"

namespace vorda {

/// The material's value for one unit of the brightness, contrast and saturation sliders.
inline constexpr float kAdjustmentUnit = 0.1F;

/// The properties of a picture layer, in the order of their chips.
std::vector<Property> PictureProperties(Preferences& prefs);

}  // namespace vorda
