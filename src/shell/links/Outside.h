#pragma once

#include "platform/objects/ScreenObject.h"
#include "platform/services/AddressOpener.h"
#include "platform/services/Network.h"

namespace vorda {

/// What every control needs that leads out of the editor.
struct Outside {
    Network& network;
    AddressOpener& opener;
    /// Says that there is no network.
    ScreenObject& networkDialog;
};

}  // namespace vorda
