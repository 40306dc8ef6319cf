#pragma once

#include "platform/services/Services.h"
#include "qt/painting/CanvasCamera.h"
#include "qt/services/EventLoopQuitter.h"
#include "qt/services/FileGallery.h"
#include "qt/services/FolderAlbum.h"
#include "qt/services/IniPreferenceFile.h"
#include "qt/services/LocalAdvertising.h"
#include "qt/services/LocaleCulture.h"
#include "qt/services/RoutedNetwork.h"
#include "qt/services/StandardErrorLog.h"
#include "qt/services/SystemClipboard.h"
#include "qt/services/SystemClock.h"
#include "qt/services/SystemRandom.h"
#include "qt/services/XdgOpener.h"
#include "qt/services/notifications/DesktopNotifications.h"

namespace vorda {

/// Where the program keeps and finds its files.
struct Folders {
    QString configuration;
    QString pictures;
    QString fonts;
    /// Where the kernel lists its routes.
    QString routes = "/proc/net";

    /// The user's XDG folders, and the fonts that came with this program.
    static Folders Standard();
};

/// The phone's services, as a Linux desktop gives them.
struct DesktopServices : Interface {
    explicit DesktopServices(const Folders& folders);

    Services All();

    StandardErrorLog log;
    FontLibrary fonts;
    XdgOpener addressOpener;
    LocalAdvertising advertising;
    FolderAlbum album;
    CanvasCamera camera;
    SystemClipboard clipboard;
    LocaleCulture culture;
    FileGallery gallery;
    RoutedNetwork network;
    DesktopNotifications notifications;
    IniPreferenceFile preferenceFile;
    EventLoopQuitter quitter;
    SystemRandom random;
    SystemClock wallClock;
};

}  // namespace vorda
