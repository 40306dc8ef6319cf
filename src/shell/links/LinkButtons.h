#pragma once

#include "platform/FrameLoop.h"
#include "shell/links/Outside.h"
#include "shell/links/ShareChooser.h"

// The buttons of the links panel that lead out of the editor.

namespace vorda {

/// Acts if the internet is reachable, and otherwise shows the no-network dialog. This one click
/// handler is the `FBS` and `PrivPo` of the pages, and the `OnAndroidTextSharingClick` of the mail
/// and share buttons.
class OnlineBtn : public ButtonComponent {
public:
    OnlineBtn(Button& rb, Outside outside) : ButtonComponent(rb), outside_(outside) {}

    void EnableScript() final;

protected:
    void Open(std::string_view address) { outside_.opener.Open(address); }

private:
    virtual void Act() = 0;

    Outside outside_;
};

/// Opens one fixed address.
class LinkBtn : public OnlineBtn {
public:
    LinkBtn(Button& rb, Outside outside, std::string_view address)
        : OnlineBtn(rb, outside), address_(address) {}

private:
    void Act() override { Open(address_); }

    std::string address_;
};

/// Starts a mail to the maker.
class MailBtn : public OnlineBtn {
public:
    using OnlineBtn::OnlineBtn;

private:
    void Act() override { SendEmail(); }
    void SendEmail();
};

/// Recommends Vorda to someone.
class ShareBtn : public OnlineBtn {
public:
    ShareBtn(Button& rb, Outside outside, FrameLoop& loop, ShareChooser& chooser)
        : OnlineBtn(rb, outside), loop_(loop), chooser_(chooser) {}

private:
    void Act() override { ShareAndroidText(); }
    /// Opens the chooser at the end of the frame.
    void ShareAndroidText();

    FrameLoop& loop_;
    ShareChooser& chooser_;
};

}  // namespace vorda
