/*
 * Open puts the texts into labels and shows the view, and the two buttons read them back from
 * there, so the labels are the only store in between.
 */
#include "shell/links/ShareChooser.h"

#include "shell/links/MailLink.h"

namespace vorda {

ShareChooser::ShareChooser(const Refs& refs) : Component(refs.view), refs_(refs) {
    // Both handlers capture this, so the chooser must stay alive and in place while the buttons
    // can be clicked.
    refs.copy.OnClick([this] { Copy(); });
    refs.mail.OnClick([this] { SendByMail(); });
}

void ShareChooser::Open(const std::string& title, const std::string& subject,
                        const std::string& text) {
    refs_.title.SetText(title);
    refs_.subject.SetText(subject);
    refs_.text.SetText(text);
    refs_.view.Show();
}

void ShareChooser::Copy() {
    refs_.clipboard.Copy(refs_.text.Text());
    refs_.view.Hide();
}

void ShareChooser::SendByMail() {
    refs_.opener.Open(MailLink({}, refs_.subject.Text(), refs_.text.Text()));
    refs_.view.Hide();
}

}  // namespace vorda
