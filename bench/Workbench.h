#pragma once

#include <QTemporaryDir>

#include "qt/Application.h"

namespace vorda::bench {

inline constexpr int kFullDesign = kSlotCount;
inline constexpr PixelSize kPictureSize{2048, 2048};
inline constexpr Duration kFrame = std::chrono::milliseconds(10);

/// The real program in a 540 x 1170 window, with a 1080 x 1920 canvas.
class Workbench {
public:
    Workbench();

    /// Texts, stickers and pictures in turn, turned and overlapping. The same on every run.
    void AddLayers(int count);

    /// One frame of the editor, drawn and sent to the display.
    void Frame();
    void Settle();
    /// Taps the button object of that name, and settles.
    void Tap(const std::string& name);
    void Select(int slot) { Tap(Numbered("MoveRectON_", slot)); }

    void FingerDown();
    /// The time of a frame in which the finger has moved. Throws if that drew nothing.
    double DragFrame();
    void FingerUp();
    /// The time of `change` and the frame that follows it. Throws if that drew nothing.
    double FrameAfter(const std::function<void()>& change);

    /// The time of painting every layer afresh, at so many pixels a unit.
    double PaintAfresh(double scale = 0.5);

    Stage& GetStage() { return application.editor.GetStage(); }

    QTemporaryDir home;
    Application application;
    int framesDrawn = 0;
    QImage paintedAfresh;

private:
    int dragSteps_ = 0;
};

}  // namespace vorda::bench
