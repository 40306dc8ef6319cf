/*
 * Drives the real editor with taps, touches and stepped frames, and times what follows. The
 * constructor waits for a first drawn frame, AddLayers then fills slots with a repeatable design,
 * and Select, FingerDown, DragFrame and FingerUp make up a drag in that order. FrameAfter does the
 * timing and checks it against framesDrawn, which the window's frameSwapped signal raises.
 */
#include "Workbench.h"

#include <cmath>
#include <random>

#include <QCoreApplication>

#include "Measure.h"
#include "PlainPainter.h"

namespace vorda::bench {
namespace {

/// Smooth colours under a fine grain, which is how a photograph compresses.
PixelPicture Photograph(int seed) {
    auto image = std::make_shared<Image>(kPictureSize);
    std::minstd_rand grain(seed);
    for (int y = 0; y < image->Height(); ++y) {
        for (int x = 0; Pixel & pixel : image->Row(y)) {
            const int noise = static_cast<int>(grain() % 16);
            // No channel overflows: x / 9 is at most 2047 / 9 = 227, which 15 of noise brings to
            // 242, and the third reaches 239 + 15 = 254.
            pixel = qRgb(x / 9 + noise, y / 9 + noise, ((x + y) / 40 + 37 * seed) % 240 + noise);
            ++x;
        }
    }
    return image;
}

void FillSlot(LayerSlot& slot) {
    const int number = slot.number;
    const Colour colour = Colour::FromRgb(0x3B8D5F * number & 0xFFFFFF);
    if (number % 3 == 1) {
        slot.Complete(LayerKind::Text);
        slot.txt.SetText("Summer sale, this week only");
        slot.txt.SetFont(number);
        slot.txt.SetColour(colour);
    } else if (number % 3 == 2) {
        slot.Complete(LayerKind::Graphic);
        slot.igraph.SetPicture(StickerPicture{number * 11 / 2});
        slot.igraph.SetColour(colour);
    } else {
        slot.Complete(LayerKind::Picture);
        slot.iimg.SetPicture(Photograph(number));
    }
    slot.layRect.Hide();
    // Remainders scatter the layers without chance: slot 1 lands at (271 - 350, 577 - 700) = (-79,
    // -123), and x stays within -350 to 349.
    slot.mro.SetPosition({static_cast<float>(number * 271 % 700 - 350),
                          static_cast<float>(number * 577 % 1400 - 700)});
    slot.outerObj.SetRotation({.z = static_cast<float>(number * 37 % 360)});
}

}  // namespace

// home is declared before application, so the folder exists before the paths are made from it and
// outlives the program that uses them.
Workbench::Workbench()
    : application({home.filePath("configuration"), home.filePath("pictures"), VORDA_FONTS}, {},
                  {540, 1170}) {
    QObject::connect(&application.window, &QQuickWindow::frameSwapped, [this] { ++framesDrawn; });
    application.window.show();
    while (framesDrawn == 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Tap("ARSetup_2");
    Tap("aceptSizeBtn");
}

void Workbench::AddLayers(int count) {
    for (int number = 1; number <= count; ++number) {
        FillSlot(GetStage().slots[number]);
        Frame();
    }
    Settle();
}

void Workbench::Frame() {
    application.window.RunFrame(kFrame);
    // Now, rather than after the few milliseconds for which Qt holds an update back.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&application.window, &update);
}

void Workbench::Settle() {
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
        QCoreApplication::processEvents();
    }
}

void Workbench::Tap(const std::string& name) {
    auto* button = dynamic_cast<Button*>(GetStage().scene.Find(name));
    if (button == nullptr || !button->TakesInput()) {
        throw std::runtime_error(name + " takes no tap");
    }
    button->Tap();
    Settle();
}

void Workbench::FingerDown() {
    // Starts the circle of DragFrame over, so that drags follow the same path.
    dragSteps_ = 0;
    GetStage().input.ReportTouch(0, TouchPhase::Began, GetStage().options.screen.Centre());
    Frame();
}

double Workbench::DragFrame() {
    const float angle = static_cast<float>(++dragSteps_) / 10;
    // A circle of radius 100 that begins at the touch point: step 1 gives about (10, 0.5), and
    // each step moves on by about 10 units.
    const Vec2 offset{100 * std::sin(angle), 100 - 100 * std::cos(angle)};
    return FrameAfter([&] {
        GetStage().input.ReportTouch(0, TouchPhase::Moved,
                                     GetStage().options.screen.Centre() + offset);
    });
}

void Workbench::FingerUp() {
    GetStage().input.ReportTouch(0, TouchPhase::Ended, {});
    Settle();
}

double Workbench::FrameAfter(const std::function<void()>& change) {
    // Pending events are served before the clock starts, or their cost would count as part of this
    // frame.
    QCoreApplication::processEvents();
    const int drawn = framesDrawn;
    const std::uint64_t revision = GetStage().ui.layers.Revision();
    const double time = Milliseconds([&] {
        change();
        Frame();
    });
    // Both must have moved: a skipped frame, or one with the layers unchanged, would pass for a
    // very fast one.
    if (framesDrawn == drawn || GetStage().ui.layers.Revision() == revision) {
        throw std::runtime_error("the frame showed no change of a layer");
    }
    return time;
}

double Workbench::PaintAfresh(double scale) {
    return Milliseconds([&] {
        paintedAfresh = PaintPlainly(GetStage().slots, application.services.fonts,
                                     (QSizeF(1080, 1920) * scale).toSize(), scale);
    });
}

}  // namespace vorda::bench
