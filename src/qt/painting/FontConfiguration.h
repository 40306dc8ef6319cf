#pragma once

#include <thread>

#include "platform/Interface.h"

namespace vorda {

/// Reads the desktop's font configuration on a thread of its own. Reading it takes about as long
/// as Qt takes to reach the display, and it is read once for the whole program, so the two can go
/// on side by side.
class FontConfiguration : public Interface {
public:
    /// Starts reading.
    FontConfiguration();

    /// Returns once the configuration has been read, so that nothing reads it twice.
    void Wait();

private:
    std::jthread reader_;
};

}  // namespace vorda
