#pragma once

#include "core/Operations.h"
#include "core/SharedObjects.h"
#include "platform/Component.h"
#include "platform/Preferences.h"

// The way from the start view to the workspace, and back. Neither touches the design.

namespace vorda {

struct StartView {
    ScreenObject& loadView;
    /// Carries the components that work while the start view is up.
    ScreenObject& loadON;

    void SetShown(bool shown) const {
        loadON.SetShown(shown);
        loadView.SetShown(shown);
    }
};

class WorkviewSTART : public Component {
public:
    WorkviewSTART(Button& rb, StartView startView);

private:
    void OnBtnClick() { startView_.SetShown(false); }

    StartView startView_;
};

class HomeBtn : public Component {
public:
    struct Refs {
        Preferences& prefs;
        Scene& scene;
        StartView startView;
        EditButtonPair edit;
        AddMenu& addMenu;
        SliderPanel& sliderSetup;
        Deselector& layerDisable;
    };

    HomeBtn(Button& rb, const Refs& refs);

private:
    /// The click handler: returns to the start view.
    void OnAndroidTextSharingClick();

    Refs refs_;
};

}  // namespace vorda
