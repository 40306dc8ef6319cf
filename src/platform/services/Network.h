#pragma once

#include "platform/Interface.h"

namespace vorda {

class Network : public Interface {
public:
    /// Whether the device has a way to the internet, by mobile data or a local network alike.
    /// Cheap enough to ask in every frame.
    virtual bool IsReachable() = 0;
};

}  // namespace vorda
