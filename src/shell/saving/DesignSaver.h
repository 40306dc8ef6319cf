#pragma once

#include "platform/services/Album.h"
#include "platform/services/Camera.h"
#include "platform/services/Log.h"
#include "platform/services/WallClock.h"
#include "shell/saving/SaveFormat.h"
#include "shell/workspace/PreviewButtons.h"

namespace vorda {

/// Saves the design in one format: reads the canvas back, resamples it to the size in the size
/// fields and stores it. Whether that works or not, it ends by returning to editing.
class DesignSaver : public Component {
public:
    struct Refs {
        FrameLoop& loop;
        SharedObjects& ui;
        Camera& myCamera;
        Album& album;
        WallClock& wallClock;
        Log& log;
        EyeOFFBtn& eyeOFFBtn;
        ScreenObject& saveEmpty;  ///< The cover that is up during a save.
        MessageDialog failureDialog;
    };

    DesignSaver(const ScreenObject& host, SaveFormat format, const Refs& refs)
        : Component(host), format_(format), refs_(refs) {}

    /// What the format's button does: covers the screen, switches the backdrop and saves.
    void EnableScript();
    /// Starts a save, after a wait that lets the screen settle.
    void EnableSave();

    void OnFrame() override;

private:
    /// Takes the size of the capture from the canvas rectangle (`acpectView`).
    void functionA();
    /// Requests the capture. Each saver asks itself, so this is `TakeScreenshot_Static` too.
    void TakeScreenshot(PixelSize size);
    void CaptureIt();
    void ResampleAndStore(const Image& capture);
    void ReportFailure(const std::string& reason);
    void ReturnToEditing();

    SaveFormat format_;
    Refs refs_;
    PixelSize captureSize_;
    bool takeScreenshotOnNextFrame_ = false;
};

}  // namespace vorda
