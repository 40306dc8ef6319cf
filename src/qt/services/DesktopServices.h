#pragma once

#include "platform/services/Services.h"
#include "qt/painting/CanvasCamera.h"
#include "qt/services/FileGallery.h"
#include "qt/services/FolderAlbum.h"
#include "qt/services/IniPreferenceFile.h"
#include "qt/services/LocaleCulture.h"
#include "qt/services/StandardErrorLog.h"
#include "qt/services/SystemClock.h"
#include "qt/services/SystemRandom.h"

namespace vorda {

/// Where the program keeps and finds its files.
struct Folders {
    QString configuration;
    QString pictures;
    QString fonts;

    /// The user's XDG folders, and the fonts that came with this program.
    static Folders Standard();
};

/// The phone's services, as a Linux desktop gives them.
struct DesktopServices : Interface {
    explicit DesktopServices(const Folders& folders);

    Services All();

    StandardErrorLog log;
    FontLibrary fonts;
    FolderAlbum album;
    CanvasCamera camera;
    LocaleCulture culture;
    FileGallery gallery;
    IniPreferenceFile preferenceFile;
    SystemRandom random;
    SystemClock wallClock;
};

}  // namespace vorda
