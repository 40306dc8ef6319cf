#pragma once

#include "platform/Component.h"
#include "platform/objects/Label.h"
#include "platform/services/AddressOpener.h"
#include "platform/services/Clipboard.h"

namespace vorda {

/// Offers the ways to pass a plain text on: copying it, or sending it by mail. It stands in for a
/// phone's share sheet, which a desktop lacks.
class ShareChooser : public Component {
public:
    struct Refs {
        ScreenObject& view;
        Label& title;
        Label& subject;
        Label& text;
        Button& copy;
        Button& mail;
        Clipboard& clipboard;
        AddressOpener& opener;
    };

    explicit ShareChooser(const Refs& refs);

    void Open(const std::string& title, const std::string& subject, const std::string& text);

private:
    void Copy();
    void SendByMail();

    Refs refs_;
};

}  // namespace vorda
