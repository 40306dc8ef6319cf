/*
 * Builds a hidden dialog and registers it with the scene as a cover.
 */
#include "core/MessageDialog.h"

namespace vorda {

MessageDialog::MessageDialog(Scene& scene, ScreenObject& dialogs, const std::string& name,
                             std::string sentence)
    : view(dialogs.AddHidden(name)),
      message(view.Add<Label>(name + ".message", std::move(sentence))),
      ok(view.Add<Button>(name + ".ok", "OK")) {
    view.SetTag(kTag);
    scene.AddCover(view, CoverRank::Dialog, &ok);
}

void MessageDialog::Say(const std::string& sentence) const {
    // The sentence stays after the dialog closes, so showing `view` directly brings up the last
    // one again.
    message.SetText(sentence);
    view.Show();
}

}  // namespace vorda
