#pragma once

#include "platform/Component.h"
#include "shell/links/Outside.h"
#include "shell/links/RatingCountdown.h"

// The action buttons of the rate dialog and the follow dialog.

namespace vorda {

/// Sits inside its dialog, and makes that give way to the no-network dialog in any frame without
/// internet. So the tap itself need not ask.
class PromptBtn : public ButtonComponent {
public:
    PromptBtn(Button& rb, ScreenObject& dialog, Outside outside)
        : ButtonComponent(rb), dialog_(dialog), outside_(outside) {}

    void OnFrame() override;

protected:
    void OpenAndClose(std::string_view address);

private:
    ScreenObject& dialog_;
    Outside outside_;
};

class RatingBtn : public PromptBtn {
public:
    RatingBtn(Button& rb, ScreenObject& rateDialog, Outside outside, RatingCountdown countdown)
        : PromptBtn(rb, rateDialog, outside), countdown_(countdown) {}

    void EnableScript() override;

private:
    RatingCountdown countdown_;
};

class InstagramFollowBtn : public PromptBtn {
public:
    using PromptBtn::PromptBtn;

    void EnableScript() override;
};

}  // namespace vorda
