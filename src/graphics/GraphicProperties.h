#pragma once

#include <vector>

#include "core/properties/Property.h"
#include "platform/Preferences.h"

namespace vorda {

/// The properties of a sticker layer, in the order of their chips.
std::vector<Property> GraphicProperties(Preferences& prefs);

}  // namespace vorda
