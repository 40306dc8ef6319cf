/*
 * Opening sets the pictures before the panel is shown, and closing removes them after it is
 * hidden, so the icons are not seen empty.
 */
#include "shell/links/PanelButtons.h"

namespace vorda {

void SettingsBtn::EnableScript() {
    for (const auto& [image, picture] : panel_.icons) {
        image.SetPicture(picture);
    }
    panel_.settingsView.Show();
    panel_.anim.SetBool(false);
}

void CloseSettingsBtn::EnableScript() {
    panel_.settingsView.Hide();
    for (const LinksPanel::Icon& icon : panel_.icons) {
        icon.image.SetPicture(NoPicture{});
    }
}

}  // namespace vorda
