#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/LayerSlot.h"
#include "core/Modes.h"
#include "platform/objects/Slider.h"

namespace vorda {

/// How a slider's value is written into its labels.
struct ValueFormat {
    float divisor = 1;
    int decimals = 0;
};

/// The names of a property's controls. A button without a name is left out.
struct PropertyNames {
    std::string_view slider;
    std::string_view minus{};
    std::string_view plus{};
    std::string_view reset{};
};

/// The property's entry in the slider panel.
struct PanelEntry {
    std::string_view name;
    SliderMode mode;
};

/// A row of a table of layer properties: all that tells one property control from another.
struct Property {
    std::string_view title;
    PropertyNames names;
    /// A property without an entry has no value labels either.
    std::optional<PanelEntry> panel;
    SliderRange range;
    /// Where the slider starts, and where the reset button puts it.
    float start = 0;
    float step = 1;
    ValueFormat format{};
    /// Both in the slider's units.
    std::function<float(const LayerSlot&)> read;
    std::function<void(LayerSlot&, float)> apply;
};

}  // namespace vorda
