#pragma once

#include <string_view>

#include "platform/Interface.h"

namespace vorda {

/// The diagnostic log.
class Log : public Interface {
public:
    virtual void Write(std::string_view line) = 0;
};

}  // namespace vorda
