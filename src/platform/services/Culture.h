#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Interface.h"

namespace vorda {

/// How the user's language writes numbers and text.
class Culture : public Interface {
public:
    /// With exactly that many decimals and no digit grouping.
    virtual std::string FormatNumber(double value, int decimals) = 0;
    virtual std::string ToUpper(std::string_view text) = 0;
    /// The characters as a person sees them: an accented letter or a joined emoji is one.
    virtual std::vector<std::string> SplitIntoCharacters(std::string_view text) = 0;
};

}  // namespace vorda
