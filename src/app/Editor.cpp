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
    stage_.loop.RunFrame(elapsed, pace_.Rested(elapsed));
    stage_.prefs.Age(elapsed);
    const bool quiet = WasQuiet();
    if (quiet) {
        stage_.loop.MarkFollowUps();
    }
    pace_.Follow(quiet, elapsed, stage_.loop.TargetFrameTime(), stage_.loop.UntilDue());
}

bool Editor::WasQuiet() {
    // Every change on screen, in a frame or from an event between frames, moves the root's.
    const std::uint64_t revision = stage_.scene.Root().Revision();
    const bool unchanged = std::exchange(sceneRevision_, revision) == revision;
    return unchanged && stage_.input.IsStill() && !stage_.loop.KeepsFrameRate();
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
