#pragma once

#include "app/Stage.h"
#include "platform/FramePace.h"

namespace vorda {

/// The whole editor, wired and started, with no window and no clock of its own.
class Editor : public Interface {
public:
    Editor(const Services& services, const EditorOptions& options);
    /// Leaves the preference store on disk.
    ~Editor() override;

    /// `elapsed` is the real time since the last frame.
    void RunFrame(Duration elapsed);
    /// How long after the last frame the next one is needed, if no event comes first.
    Duration NextFrameIn() const { return pace_.NextFrameIn(); }
    void SetPaused(bool paused);
    /// Closes what is open in front, as its own button would. Where nothing is, it is the back key.
    void PressEscape();

    Stage& GetStage() { return stage_; }

private:
    /// Whether the frame that just ran took no input, changed nothing and kept no frame rate.
    bool WasQuiet();

    Stage stage_;
    FramePace pace_;
    std::uint64_t sceneRevision_ = 0;
};

}  // namespace vorda
