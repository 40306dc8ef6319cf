#pragma once

#include "qt/EditorWindow.h"
#include "qt/services/DesktopServices.h"

namespace vorda {

/// The services, the editor and its window, put together. The window is not yet shown.
struct Application : Interface {
    Application(const Folders& folders, const EditorOptions& options, QSize windowSize = {})
        : services(folders),
          editor(services.All(), options),
          window(engine, editor, services.fonts, windowSize) {
        services.camera.AimAt({editor.GetStage().ui, editor.GetStage().slots}, options.screen);
    }

    /// First, so that the window's QML is read while the services and the editor are made.
    WindowEngine engine;
    DesktopServices services;
    Editor editor;
    EditorWindow window;
};

}  // namespace vorda
