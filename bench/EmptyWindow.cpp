/*
 * Shows a blank 540 by 1170 Qt Quick Controls window drawn by the software backend, or exits with
 * failure if the QML makes no object.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    const QGuiApplication qt(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick.Controls\n"
        "ApplicationWindow { width: 540; height: 1170; visible: true }");
    return engine.rootObjects().isEmpty() ? EXIT_FAILURE : QGuiApplication::exec();
}
