#include "qt/services/DesktopServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vorda {

namespace {

/// The desktop's pictures folder, if it names one that can be: a relative path would put the
/// pictures wherever the program was started from, and a path cannot hold a NUL.
QString PicturesFolder() {
    const QString named = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (named.isEmpty() || QDir::isRelativePath(named) || named.contains(QChar::Null)) {
        return QDir::home().filePath("Pictures");
    }
    return named;
}

}  // namespace

Folders Folders::Standard() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installedFonts = program.filePath("../share/vorda/fonts");
    return {
        .configuration =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Vorda",
        .pictures = PicturesFolder(),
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
      notifications(folders.configuration + "/reminders", log),
      preferenceFile(folders.configuration + "/Vorda.conf", log) {
    // Registering a font makes every window lay out its texts anew, so the interface's is
    // registered before there is any.
    fonts.Font(kInterfaceFont);
}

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
