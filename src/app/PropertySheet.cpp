/*
 * Turns a table of properties into a switchable list. For each property the constructor has AddRow
 * make a chip and a row, puts a PropertyControl on that row, and records it in the sheet and in
 * the stage.
 */
#include "app/PropertySheet.h"

#include <algorithm>
#include <stdexcept>

namespace vorda {

PropertySheet::PropertySheet(Stage& stage, SliderPanel& sliderSetup, ScreenObject& group,
                             LayerKind kind, std::span<const Property> table)
    : chips_(group.Add(group.Name() + ".chips")), rows_(group.Add(group.Name() + ".rows")) {
    const PropertyControl::Refs refs{.prefs = stage.prefs,
                                     .slots = stage.slots,
                                     .sliderSetup = sliderSetup,
                                     .culture = stage.services.culture,
                                     .slidersValView = stage.ui.slidersValView};
    for (const Property& property : table) {
        auto& row = AddRow(std::string(property.names.slider), property.title);
        controls_.push_back(&stage.loop.Add<PropertyControl>(row, property, kind, refs));
        // The same pointer goes into both lists: the sheet's serves lookup by title, the stage's
        // gathers the controls of all sheets.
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

ScreenObject& PropertySheet::AddRow(const std::string& slider, std::string_view title) {
    auto& row = rows_.Add(slider + ".row");
    // The new row is already among the children here, so only the first one sees a size of 1.
    row.SetShown(rows_.Children().size() == 1);
    // Captures the row objects themselves and not `this`, so a chip still works after a
    // short-lived sheet is gone.
    chips_.Add<Button>(slider + ".chip", std::string(title)).OnClick([&rows = rows_, &row] {
        for (const auto& each : rows.Children()) {
            each->SetShown(each.get() == &row);
        }
    });
    return row;
}

}  // namespace vorda
