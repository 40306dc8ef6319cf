#include <QApplication>
#include <QTemporaryDir>
#include <csignal>

#include <gtest/gtest.h>

#include "qt/EditorWindow.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::signal(SIGXFSZ, SIG_IGN);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    // Where the file dialog keeps its history.
    qputenv("XDG_CONFIG_HOME", runtimeFolder.path().toLocal8Bit());
    const QApplication qt(argc, argv);
    QLocale::setDefault(QLocale::c());
    vorda::EditorWindow::ChooseBackend();
    return RUN_ALL_TESTS();
}
