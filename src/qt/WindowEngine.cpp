/*
 * Sets the import path before the asynchronous read starts, since that read resolves imports.
 */
#include "qt/WindowEngine.h"

namespace vorda {

const QUrl WindowEngine::kMainView("qrc:/Vorda/Main.qml");

WindowEngine::WindowEngine() : reading_(this) {
    addImportPath("qrc:/");
    reading_.loadUrl(kMainView, QQmlComponent::Asynchronous);
}

}  // namespace vorda
