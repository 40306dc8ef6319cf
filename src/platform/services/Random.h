#pragma once

#include "platform/Interface.h"

namespace vorda {

class Random : public Interface {
public:
    /// Uniform, with both ends included.
    virtual int Between(int lowest, int highest) = 0;
};

}  // namespace vorda
