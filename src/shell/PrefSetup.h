#pragma once

#include "core/Operations.h"
#include "core/SharedObjects.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/services/Random.h"

namespace vorda {

/// Starts every run, and applies the view mode in every frame.
class PrefSetup : public Component {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        Scene& scene;
        SharedObjects& ui;
        Random& random;
        SwatchPainter& colorSetup;
        ThumbnailBlanker& graphicsOFF;
    };

    explicit PrefSetup(const Refs& refs) : Component(refs.scene.Root()), refs_(refs) {}

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowMainViews();
    void ResetAllPrefs();
    void PrefsColors();
    void CountStart();
    void UpdatePickerArrow();

    Refs refs_;
};

}  // namespace vorda
