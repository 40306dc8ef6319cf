/*
 * Abstract service that takes plain text to copy, reporting no result.
 */
#pragma once

#include <string_view>

#include "platform/Interface.h"

namespace vorda {

class Clipboard : public Interface {
public:
    virtual void Copy(std::string_view plainText) = 0;
};

}  // namespace vorda
