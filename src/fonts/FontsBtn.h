#pragma once

#include "core/Keys.h"
#include "core/SharedObjects.h"
#include "fonts/FontsUpdate.h"
#include "platform/FrameLoop.h"

namespace vorda {

/// The fonts tab of the text setup view. It opens on the page that was shown last.
class FontsBtn : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        FontsUpdate& fontsUpdateScript;
        TextTabs tabs;
        ScreenObject& slidersValView;
    };

    FontsBtn(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override {
        refs_.loop.After(kCheckWait, [this] { functionA(); });
        refs_.tabs.ChooseFonts();
        refs_.slidersValView.Hide();
        refs_.prefs.Set(key::SetupMode, ViewMode::Fonts);
        // The slider panel is not asked to update, so a button row that is up stays up.
        refs_.prefs.Set(key::SliderMode, SliderMode::Closed);
    }

private:
    static constexpr Duration kCheckWait = std::chrono::milliseconds(100);

    /// The deferred half of a tap, when the page's labels are on screen.
    void functionA() const { refs_.fontsUpdateScript.FontClickCheck(); }

    Refs refs_;
};

}  // namespace vorda
