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
      album(folders.pictures),
      camera(fonts),
      gallery(folders.pictures),
      preferenceFile(folders.configuration + "/Vorda.conf") {}

Services DesktopServices::All() {
    return {
        .album = album,
        .camera = camera,
        .culture = culture,
        .gallery = gallery,
        .log = log,
        .preferenceFile = preferenceFile,
        .random = random,
        .wallClock = wallClock,
    };
}

}  // namespace vorda
