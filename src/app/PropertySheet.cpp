#include "app/PropertySheet.h"

#include <algorithm>
#include <stdexcept>

namespace vorda {

PropertySheet::PropertySheet(Stage& stage, SliderPanel& sliderSetup, ScreenObject& group,
                             LayerKind kind, std::span<const Property> table) {
    const PropertyControl::Refs refs{.prefs = stage.prefs,
                                     .slots = stage.slots,
                                     .sliderSetup = sliderSetup,
                                     .culture = stage.services.culture,
                                     .slidersValView = stage.ui.slidersValView};
    auto& chips = group.Add(group.Name() + ".chips");
    auto& rows = group.Add(group.Name() + ".rows");
    for (const Property& property : table) {
        const std::string name(property.names.slider);
        auto& row = rows.Add(name + ".row");
        row.SetShown(controls_.empty());
        chips.Add<Button>(name + ".chip", std::string(property.title)).OnClick([&rows, &row] {
            for (const auto& each : rows.Children()) {
                each->SetShown(each.get() == &row);
            }
        });
        controls_.push_back(&stage.loop.Add<PropertyControl>(row, property, kind, refs));
        stage.properties.push_back(controls_.back());
    }
}

PropertyControl& PropertySheet::operator[](std::string_view title) const {
    const auto control = std::ranges::find(controls_, title, &PropertyControl::Title);
    if (control == controls_.end()) {
        throw std::logic_error("No property is titled " + std::string(title));
    }
    return **control;
}

}  // namespace vorda
