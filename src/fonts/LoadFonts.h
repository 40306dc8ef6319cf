#pragma once

#include <vector>

#include "fonts/FontsUpdate.h"

namespace vorda {

/// A hundred font buttons, and the two looks of their tab. Page 3's objects are named `load300`,
/// `f300On` and `f300Off`.
struct FontPage {
    ScreenObject& load;
    ScreenObject& on;   ///< The tab while it offers its page.
    ScreenObject& off;  ///< The tab while its page is shown.

    void SetChosen(bool chosen) const {
        on.SetShown(!chosen);
        off.SetShown(chosen);
        load.SetShown(chosen);
    }
};

/// The page tabs `LoadFonts100` to `LoadFonts900`.
class LoadFonts : public ButtonComponent {
public:
    LoadFonts(Button& startTap, const ScreenObject& ownPage, std::vector<FontPage> pages,
              FontsUpdate& fontsUpdateScript)
        : ButtonComponent(startTap),
          ownPage_(ownPage),
          pages_(std::move(pages)),
          fontsUpdateScript_(fontsUpdateScript) {}

    void EnableScript() override {
        for (const FontPage& page : pages_) {
            page.SetChosen(&page.load == &ownPage_);
        }
        // Only now, so that an old highlight on this page is found and cleared.
        fontsUpdateScript_.FontClickUpdate();
    }

private:
    const ScreenObject& ownPage_;
    std::vector<FontPage> pages_;
    FontsUpdate& fontsUpdateScript_;
};

}  // namespace vorda
