#pragma once

#include <string_view>
#include <vector>

#include "art/Design.h"

namespace vorda::art {

struct Category {
    std::string_view name;
    int firstNumber = 0;
    std::vector<Design> designs;
};

/// The categories in catalogue order. The picker has a table of the same names and counts.
const std::vector<Category>& Categories();

/// The design with the given number, counted from 1 through all the categories.
const Design& DesignNumbered(int number);

}  // namespace vorda::art
