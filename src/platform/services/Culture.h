#pragma once

#include <string>

#include "platform/Interface.h"

namespace vorda {

/// How the user's language writes numbers and text.
class Culture : public Interface {
public:
    /// With exactly that many decimals and no digit grouping.
    virtual std::string FormatNumber(double value, int decimals) = 0;
};

}  // namespace vorda
