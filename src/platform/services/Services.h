#pragma once

#include "platform/services/Album.h"
#include "platform/services/Camera.h"
#include "platform/services/Culture.h"
#include "platform/services/Gallery.h"
#include "platform/services/Log.h"
#include "platform/services/PreferenceFile.h"
#include "platform/services/Random.h"
#include "platform/services/WallClock.h"

namespace vorda {

/// All that the editor needs of the device. Only the screen layout sees the whole set; it hands
/// each component the services that it uses.
struct Services {
    Album& album;
    Camera& camera;
    Culture& culture;
    Gallery& gallery;
    Log& log;
    PreferenceFile& preferenceFile;
    Random& random;
    WallClock& wallClock;
};

}  // namespace vorda
