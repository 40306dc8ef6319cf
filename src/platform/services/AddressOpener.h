#pragma once

#include <string_view>

#include "platform/Interface.h"

namespace vorda {

class AddressOpener : public Interface {
public:
    /// Hands a web address or a mail link, exactly as given, to the application that handles it.
    virtual void Open(std::string_view address) = 0;
};

}  // namespace vorda
