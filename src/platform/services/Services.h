#pragma once

#include "platform/services/AddressOpener.h"
#include "platform/services/Advertising.h"
#include "platform/services/Album.h"
#include "platform/services/Camera.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Culture.h"
#include "platform/services/Gallery.h"
#include "platform/services/Log.h"
#include "platform/services/Network.h"
#include "platform/services/Notifications.h"
#include "platform/services/PreferenceFile.h"
#include "platform/services/Quitter.h"
#include "platform/services/Random.h"
#include "platform/services/WallClock.h"

namespace vorda {

/// All that the editor needs of the device. Only the screen layout sees the whole set; it hands
/// each component the services that it uses.
struct Services {
    AddressOpener& addressOpener;
    Advertising& advertising;
    Album& album;
    Camera& camera;
    Clipboard& clipboard;
    Culture& culture;
    Gallery& gallery;
    Log& log;
    Network& network;
    Notifications& notifications;
    PreferenceFile& preferenceFile;
    Quitter& quitter;
    Random& random;
    WallClock& wallClock;
};

}  // namespace vorda
