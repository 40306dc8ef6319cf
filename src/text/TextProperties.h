#pragma once

#include <vector>

#include "core/properties/Property.h"
#include "text/LayerTexts.h"

namespace vorda {

/// The properties of a text layer, in the order of their chips.
std::vector<Property> TextProperties(Preferences& prefs, LayerTexts& texts);

}  // namespace vorda
