/*
 * Joins the design tables into named categories and finds a design by its number, which runs
 * through all the categories. The order of the calls and tables in ListCategories therefore
 * decides every number.
 */
#include "art/Catalogue.h"

#include <algorithm>

#include "art/designs/Tables.h"

namespace vorda::art {
namespace {

std::vector<Category> ListCategories() {
    std::vector<Category> categories;
    int number = 1;
    const auto add = [&](std::string_view name, std::initializer_list<DesignTable> tables) {
        Category& category = categories.emplace_back(Category{name, number, {}});
        for (const DesignTable table : tables) {
            category.designs.insert(category.designs.end(), table.begin(), table.end());
        }
        // If the first category held 40 designs, the second would start at 41.
        number += static_cast<int>(category.designs.size());
    };
    add("Shape", {GeometricShapes(), SymbolShapes()});
    add("Comic", {Comics()});
    add("Frame", {Frames()});
    add("Tape", {Tapes()});
    add("Paper", {Notes(), Scraps(), Stationery()});
    add("Badge", {Seals(), Emblems()});
    add("Stamp", {RubberStamps(), PostageStamps()});
    add("Ornamental", {Ornaments()});
    add("Ribbon", {Ribbons()});
    add("Texture", {Textures()});
    add("Painting", {BrushStrokes(), Splashes()});
    return categories;
}

}  // namespace

const std::vector<Category>& Categories() {
    // Built on the first call and kept, so references to its designs stay valid.
    static const std::vector<Category> kCategories = ListCategories();
    return kCategories;
}

const Design& DesignNumbered(int number) {
    // Searching from the back finds the last category that starts at or before the number: with
    // starts at 1 and 41, number 45 is index 4 of the second. The number must be at least 1; one
    // beyond the last design makes `at` throw.
    const auto category =
        std::find_if(Categories().rbegin(), Categories().rend(),
                     [=](const Category& each) { return each.firstNumber <= number; });
    return category->designs.at(static_cast<std::size_t>(number - category->firstNumber));
}

}  // namespace vorda::art
