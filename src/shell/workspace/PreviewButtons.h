#pragma once

#include "core/Operations.h"
#include "core/SharedObjects.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"

// The preview shows the design without its controls. The save view opens on top of it.

namespace vorda {

struct PreviewRefs {
    Preferences& prefs;
    FrameLoop& loop;
    SharedObjects& ui;
    Deselector& layerDisable;
    SliderPanel& sliderSetup;
};

class EyeONBtn : public ButtonComponent {
public:
    EyeONBtn(Button& startTap, const PreviewRefs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;
    /// Enters the preview on the way to the save view.
    void EnableONBtn();

private:
    void EnterPreview();
    /// Offers the exit button, shortly after the controls have gone.
    void functionA();

    PreviewRefs refs_;
};

class EyeOFFBtn : public ButtonComponent {
public:
    EyeOFFBtn(Button& startTap, const PreviewRefs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override { CloseSaveView(); }
    /// Returns to editing, from the preview as well as from the save view.
    void CloseSaveView();

private:
    PreviewRefs refs_;
};

class SaveViewBtn : public ButtonComponent {
public:
    SaveViewBtn(SaveViewPair save, EyeONBtn& eyeONBtn, Preferences& prefs)
        : ButtonComponent(save.saveBtn),
          saveView_(save.saveView),
          eyeONBtn_(eyeONBtn),
          prefs_(prefs) {}

    void EnableScript() override;

private:
    ScreenObject& saveView_;
    EyeONBtn& eyeONBtn_;
    Preferences& prefs_;
};

class CloseSaveViewBtn : public ButtonComponent {
public:
    CloseSaveViewBtn(Button& startTap, EyeOFFBtn& eyeOFFBtn)
        : ButtonComponent(startTap), eyeOFFBtn_(eyeOFFBtn) {}

    void EnableScript() override { eyeOFFBtn_.CloseSaveView(); }

private:
    EyeOFFBtn& eyeOFFBtn_;
};

}  // namespace vorda
