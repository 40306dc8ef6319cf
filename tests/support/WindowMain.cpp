#include <csignal>

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt/EditorWindow.h"

namespace {

/// Keeps the tests away from the user's own screen, bus and browser. What would have been opened
/// is listed in the file `opened` of the runtime folder instead.
void ShutOutTheDesktop(const QTemporaryDir& runtimeFolder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt merges a finger's moves until its next frame, and the tests' frames take no time.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    // Where the file dialog keeps its history.
    qputenv("XDG_CONFIG_HOME", runtimeFolder.path().toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtimeFolder.filePath("bus").toLocal8Bit());
    qputenv("PATH", VORDA_STAND_INS ":" + qgetenv("PATH"));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::signal(SIGXFSZ, SIG_IGN);
    const QTemporaryDir runtimeFolder;
    ShutOutTheDesktop(runtimeFolder);
    const QApplication qt(argc, argv);
    QLocale::setDefault(QLocale::c());
    vorda::EditorWindow::ChooseBackend();
    return RUN_ALL_TESTS();
}
