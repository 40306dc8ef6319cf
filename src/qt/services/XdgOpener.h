#pragma once

#include <QObject>

#include "platform/services/AddressOpener.h"
#include "platform/services/Log.h"

namespace vorda {

/// Gives the address to `xdg-open` as its one argument, with no shell in between. Not through
/// QDesktopServices, whose QUrl rewrites the escapes of a mail link. `xdg-open` fails when the
/// desktop has no application for the address; it may also wait for the application to end.
class XdgOpener : public AddressOpener {
public:
    explicit XdgOpener(Log& log) : log_(log) {}
    /// Ends the openers that still wait for their application, which goes on.
    ~XdgOpener() override;

    void Open(std::string_view address) override;
    bool TakeFailure() override;

private:
    void Fail(const std::string& line);

    Log& log_;
    /// The running openers. Their signals come on this thread, which runs the frames.
    QObject running_;
    bool failed_ = false;
};

}  // namespace vorda
