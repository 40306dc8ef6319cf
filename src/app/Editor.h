#pragma once

#include "app/Stage.h"

namespace vorda {

/// The whole editor, wired and started, with no window and no clock of its own.
class Editor : public Interface {
public:
    Editor(const Services& services, const EditorOptions& options);
    /// Leaves the preference store on disk.
    ~Editor() override;

    void RunFrame(Duration elapsed);
    void SetPaused(bool paused);
    /// Closes what is open in front, as its own button would. Where nothing is, it is the back key.
    void PressEscape();

    Stage& GetStage() { return stage_; }

private:
    Stage stage_;
};

}  // namespace vorda
