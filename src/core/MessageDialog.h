#pragma once

#include "platform/objects/Button.h"
#include "platform/objects/Label.h"
#include "platform/objects/Scene.h"

namespace vorda {

/// One plain sentence and an OK button, in front of everything else. The window draws, and the
/// layout gives a closing component to, every such dialog among the children of `dialogs`.
struct MessageDialog {
    static constexpr const char* kTag = "messageDialog";

    MessageDialog(Scene& scene, ScreenObject& dialogs, const std::string& name,
                  std::string sentence = {});

    void Say(const std::string& sentence) const;

    ScreenObject& view;
    Label& message;
    Button& ok;
};

}  // namespace vorda
