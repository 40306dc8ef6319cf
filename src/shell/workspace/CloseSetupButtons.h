#pragma once

#include <vector>

#include "core/Operations.h"
#include "core/SharedObjects.h"
#include "platform/Component.h"
#include "platform/Preferences.h"

namespace vorda {

/// Returns from a setup view to the workspace, with no layer selected.
class CloseSUViewBtn : public ButtonComponent {
public:
    struct Refs {
        Preferences& prefs;
        Scene& scene;
        EditButtonPair edit;
        SliderPanel& sliderSetup;
    };

    CloseSUViewBtn(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    Refs refs_;
};

/// Hides setup views at once and greys their tabs. It leaves the view mode to `CloseSUViewBtn`.
class CloseImageSUBtn : public ButtonComponent {
public:
    CloseImageSUBtn(Button& startTap, std::vector<ScreenObject*> views,
                    std::vector<Graphic*> tabMarks)
        : ButtonComponent(startTap), views_(std::move(views)), tabMarks_(std::move(tabMarks)) {}

    void EnableScript() override;

private:
    std::vector<ScreenObject*> views_;
    std::vector<Graphic*> tabMarks_;
};

}  // namespace vorda
