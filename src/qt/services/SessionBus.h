#pragma once

#include <thread>

#include "platform/Interface.h"

namespace vorda {

/// Connects to the desktop's session bus on a thread of its own. Qt's bridge to screen readers
/// connects as the window's first accessible item is made, and would otherwise wait for the bus
/// on the frame thread; made before, the connection is found ready, or is failing already.
class SessionBus : public Interface {
public:
    /// Starts connecting. The application must exist.
    SessionBus();

private:
    std::jthread connecting_;
};

}  // namespace vorda
