#pragma once

#include <span>

#include "app/Stage.h"

namespace vorda {

/// The properties of one kind of layer in its setup view: a chip for each, which brings up its
/// row. The first row starts shown.
class PropertySheet {
public:
    /// Lays out `table` inside `group`, whose name the window's property editor is given.
    PropertySheet(Stage& stage, SliderPanel& sliderSetup, ScreenObject& group, LayerKind kind,
                  std::span<const Property> table);

    /// The control of the property with that title. Throws if the table has none.
    PropertyControl& operator[](std::string_view title) const;

    /// Adds a chip and the empty row that it brings up, both named after the row's slider.
    ScreenObject& AddRow(const std::string& slider, std::string_view title);

private:
    ScreenObject& chips_;
    ScreenObject& rows_;
    PropertyControls controls_;
};

}  // namespace vorda
