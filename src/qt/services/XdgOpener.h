#pragma once

#include "platform/services/AddressOpener.h"
#include "platform/services/Log.h"

namespace vorda {

/// Gives the address to `xdg-open` as its one argument, with no shell in between. Not through
/// QDesktopServices, whose QUrl rewrites the escapes of a mail link.
class XdgOpener : public AddressOpener {
public:
    explicit XdgOpener(Log& log) : log_(log) {}

    void Open(std::string_view address) override;

private:
    Log& log_;
};

}  // namespace vorda
