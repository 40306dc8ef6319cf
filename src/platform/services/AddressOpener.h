#pragma once

#include <string_view>

#include "platform/Interface.h"

namespace vorda {

class AddressOpener : public Interface {
public:
    /// Hands a web address or a mail link, exactly as given, to the application that handles it.
    /// It returns at once: whether the address could be opened is known only later.
    virtual void Open(std::string_view address) = 0;
    /// True once after one or more addresses could not be opened. Asked on the frame loop.
    virtual bool TakeFailure() = 0;
};

}  // namespace vorda
