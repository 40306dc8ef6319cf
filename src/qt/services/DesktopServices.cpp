#include "qt/services/DesktopServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vorda {

Folders Folders::Standard() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installedFonts = program.filePath("../share/vorda/fonts");
    return {
        .configuration =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Vorda",
        .pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        .fonts = QDir(installedFonts).exists() ? installedFonts : program.filePath("../fonts"),
    };
}

DesktopServices::DesktopServices(const Folders& folders)
    : fonts(folders.fonts, log),
      addressOpener(log),
      album(folders.pictures),
      camera(fonts),
      gallery(folders.pictures),
      network(folders.routes),
      notifications(folders.configuration + "/reminders"),
      preferenceFile(folders.configuration + "/Vorda.conf") {}

Services DesktopServices::All() {
    return {
        .addressOpener = addressOpener,
        .advertising = advertising,
        .album = album,
        .camera = camera,
        .clipboard = clipboard,
        .culture = culture,
        .gallery = gallery,
        .log = log,
        .network = network,
        .notifications = notifications,
        .preferenceFile = preferenceFile,
        .quitter = quitter,
        .random = random,
        .wallClock = wallClock,
    };
}

}  // namespace vorda
