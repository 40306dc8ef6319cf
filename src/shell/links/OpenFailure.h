#pragma once

#include "platform/Component.h"
#include "platform/services/AddressOpener.h"

namespace vorda {

/// Shows its dialog when an address that a control handed on could not be opened, since the
/// control itself has long returned by then.
class OpenFailure : public Component {
public:
    OpenFailure(const ScreenObject& host, AddressOpener& opener, ScreenObject& dialog)
        : Component(host), opener_(opener), dialog_(dialog) {}

    void OnFrame() override {
        if (opener_.TakeFailure()) {
            dialog_.Show();
        }
    }

private:
    AddressOpener& opener_;
    ScreenObject& dialog_;
};

}  // namespace vorda
