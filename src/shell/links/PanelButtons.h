#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/objects/Animator.h"
#include "platform/objects/ImageObject.h"

// The way into the links panel, and out of it.

namespace vorda {

struct LinksPanel {
    /// The image carries its picture only while the panel is open.
    struct Icon {
        ImageObject& image;
        Picture picture;
    };

    ScreenObject& settingsView;
    Animator& anim;
    std::vector<Icon> icons;
};

class SettingsBtn : public ButtonComponent {
public:
    SettingsBtn(Button& startTap, LinksPanel panel)
        : ButtonComponent(startTap), panel_(std::move(panel)) {}

    void EnableScript() override;

private:
    LinksPanel panel_;
};

class CloseSettingsBtn : public ButtonComponent {
public:
    CloseSettingsBtn(Button& startTap, LinksPanel panel)
        : ButtonComponent(startTap), panel_(std::move(panel)) {}

    void EnableScript() override;

private:
    LinksPanel panel_;
};

}  // namespace vorda
