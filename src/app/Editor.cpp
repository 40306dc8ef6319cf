#include "app/Editor.h"

#include "app/Layout.h"

namespace vorda {

Editor::Editor(const Services& services, const EditorOptions& options) : stage_(services, options) {
    LayOutScreen(stage_);
    stage_.loop.Start();
    // The canvas gets its size and the views their mode before anything is drawn.
    RunFrame(Duration::zero());
}

Editor::~Editor() {
    stage_.prefs.Flush();
}

void Editor::RunFrame(Duration elapsed) {
    stage_.input.BeginFrame();
    stage_.loop.RunFrame(elapsed);
    stage_.prefs.Age(elapsed);
}

void Editor::SetPaused(bool paused) {
    stage_.pauseChanged.Emit(paused);
    if (paused) {
        stage_.prefs.Flush();
    }
}

void Editor::PressEscape() {
    if (!stage_.scene.Escape()) {
        stage_.input.ReportBackKey();
    }
}

}  // namespace vorda
