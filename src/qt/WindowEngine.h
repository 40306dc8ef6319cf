#pragma once

#include <QQmlComponent>
#include <QQmlEngine>

namespace vorda {

/// The QML engine of the window. It starts reading the window's QML, with the modules that it
/// imports, on the engine's own thread as soon as it is made, so that this goes on while the rest
/// of the program is put together. The window then finds it read, or waits for the rest.
class WindowEngine : public QQmlEngine {
public:
    static const QUrl kMainView;

    WindowEngine();

private:
    QQmlComponent reading_;
};

}  // namespace vorda
