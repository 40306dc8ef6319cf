/*
 * Swaps the prompt and the no-network dialog by reachability in each frame, and hides the prompt
 * once its address is handed on.
 */
#include "shell/links/PromptButtons.h"

#include "shell/Settings.h"

namespace vorda {

void PromptBtn::OnFrame() {
    const bool reachable = outside_.network.IsReachable();
    outside_.networkDialog.SetShown(!reachable);
    dialog_.SetShown(reachable);
}

void PromptBtn::OpenAndClose(std::string_view address) {
    outside_.opener.Open(address);
    dialog_.Hide();
}

void RatingBtn::EnableScript() {
    OpenAndClose(setting::kStoreRatingLink);
    // Saves the moment of the tap, from which later frames work out the time left.
    countdown_.Start();
}

void InstagramFollowBtn::EnableScript() {
    OpenAndClose(setting::kInstagramProfile);
}

}  // namespace vorda
