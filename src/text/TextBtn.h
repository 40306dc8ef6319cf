#pragma once

#include "core/Keys.h"
#include "core/SharedObjects.h"

namespace vorda {

/// The text tab of the text setup view.
class TextBtn : public ButtonComponent {
public:
    TextBtn(Button& startTap, const TextTabs& tabs, Preferences& prefs)
        : ButtonComponent(startTap), tabs_(tabs), prefs_(prefs) {}

    void EnableScript() override {
        EditDone();
        prefs_.Set(key::SetupMode, ViewMode::Text);
    }

    /// Switches the tabs, and leaves the view mode to the caller.
    void EditDone() const { tabs_.ChooseText(); }

private:
    TextTabs tabs_;
    Preferences& prefs_;
};

}  // namespace vorda
