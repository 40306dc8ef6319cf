#pragma once

#include "core/properties/Property.h"
#include "platform/Preferences.h"

// The properties that more than one kind of layer has.

namespace vorda {

enum class Axis { X, Y, Z };

Property WidthProperty(PropertyNames names, PanelEntry panel);
Property HeightProperty(PropertyNames names, PanelEntry panel);

/// The drawing opacity of the slot's `graphic`, in per cent.
Property OpacityProperty(PropertyNames names, PanelEntry panel,
                         const std::function<Graphic&(const LayerSlot&)>& graphic);

/// The rotation about Z, or a tilt. It is loaded as an angle from 0 up to 360.
Property AngleProperty(Axis axis, PropertyNames names, std::optional<PanelEntry> panel);

/// `property`, which also writes each value it applies, in whole numbers, to the slot's key.
Property StoredIn(Preferences& prefs, KeyFamily<int> keys, Property property);

}  // namespace vorda
