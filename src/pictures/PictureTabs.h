#pragma once

#include "core/Operations.h"
#include "platform/Component.h"
#include "platform/Preferences.h"

namespace vorda {

/// The two tabs of the picture setup view, each a panel and a marker.
struct PictureTabs {
    Preferences& prefs;
    SliderPanel& sliderSetup;
    ScreenObject& imageSU;
    ScreenObject& filterSU;
    ScreenObject& imageOn;
    ScreenObject& filterOn;

    void Choose(bool filters) const;
};

/// The picture tab.
class ImageSetUp : public ButtonComponent {
public:
    ImageSetUp(Button& startTap, const PictureTabs& tabs, ThumbnailBlanker& graphicsOFF)
        : ButtonComponent(startTap), tabs_(tabs), graphicsOFF_(graphicsOFF) {}

    void EnableScript() override {
        tabs_.Choose(/*filters=*/false);
        graphicsOFF_.EnableGarphicsOff();
    }

private:
    PictureTabs tabs_;
    ThumbnailBlanker& graphicsOFF_;
};

/// The filter tab.
class ImageFilterSetUp : public ButtonComponent {
public:
    ImageFilterSetUp(Button& startTap, const PictureTabs& tabs)
        : ButtonComponent(startTap), tabs_(tabs) {}

    void EnableScript() override { tabs_.Choose(/*filters=*/true); }

private:
    PictureTabs tabs_;
};

}  // namespace vorda
