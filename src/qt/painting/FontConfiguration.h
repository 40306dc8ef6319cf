#pragma once

#include <thread>

#include "platform/Interface.h"

namespace vorda {

/// Reads the desktop's font configuration, and then its list of fonts, on a thread of its own.
/// Reading the configuration takes about as long as Qt takes to reach the display, and listing the
/// fonts about as long as the window's engine takes to start, so each can go on beside the other.
/// Both are done once for the whole program.
class FontConfiguration : public Interface {
public:
    /// Starts reading the configuration.
    FontConfiguration();

    /// Once the application exists: lists the fonts for Qt, once the configuration is read. Qt
    /// holds its font database meanwhile, so whatever asks it for a font waits for the list.
    void ListFonts();

private:
    std::jthread reader_;
};

}  // namespace vorda
