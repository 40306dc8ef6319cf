/*
 * Checks the network once for all these buttons, in EnableScript, and leaves only the action
 * itself to each subclass through Act.
 */
#include "shell/links/LinkButtons.h"

#include "shell/Settings.h"
#include "shell/links/MailLink.h"

namespace vorda {

void OnlineBtn::EnableScript() {
    if (outside_.network.IsReachable()) {
        Act();
    } else {
        outside_.networkDialog.Show();
    }
}

void MailBtn::SendEmail() {
    Open(MailLink(setting::kContactAddress, "On Vorda Team", "I'm in love with Vorda. Thanks!"));
}

void ShareBtn::ShareAndroidText() {
    // The callback captures this, so the button must still exist when the frame ends.
    loop_.AtEndOfFrame([this] {
        const std::string subject = "Hey, have to try this Graphic Desing App, soo nice!";
        const std::string body = "Vorda " + std::string(setting::kStoreWebAddress);
        chooser_.Open("SHARE GAME", subject, body);
    });
}

}  // namespace vorda
