#pragma once

#include "platform/Component.h"
#include "platform/Preferences.h"

namespace vorda {

/// Empties the preference store, so that the next start counts as the first.
class ClearPrefsTestBtn : public ButtonComponent {
public:
    ClearPrefsTestBtn(Button& startTap, Preferences& prefs)
        : ButtonComponent(startTap), prefs_(prefs) {}

    void EnableScript() override { prefs_.DeleteAll(); }

private:
    Preferences& prefs_;
};

}  // namespace vorda
