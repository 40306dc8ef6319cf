/*
 * Checks a composer that keeps drawn parts between paints against a reading made afresh after each
 * change. Four overlapping stickers are set up, then one change after another is applied and both
 * results are compared. The changes are not undone, so each step builds on the ones before, and
 * their order is part of the test.
 */
#include "qt/painting/CanvasComposer.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

// Reads both images over the first one's byte count, so they must have the same size and format.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (qsizetype byte = 0; byte < a.sizeInBytes(); ++byte) {
        largest = std::max(largest, std::abs(a.constBits()[byte] - b.constBits()[byte]));
    }
    return largest;
}

using CanvasComposerTest = TestWindow;

TEST_F(CanvasComposerTest, WhatItKeepsNeverGoesStale) {
    // A window 270 wide shows the canvas of 1080 at a quarter, which is the 0.25 handed to Paint
    // below.
    Launch({.screen = {{270, 585}}});
    for (int number = 1; number <= 4; ++number) {
        const float offset = static_cast<float>(number) * 60;
        LayerSlot& slot = PlaceLayerOn(GetStage(), LayerKind::Graphic, {offset - 150, offset / 2});
        slot.igraph.SetPicture(StickerPicture{number});
        // Four times the colour is 0xFC7DFC, which still fits into 24 bits. A fifth layer would
        // overflow them.
        slot.igraph.SetColour(Colour::FromRgb(0x3F1F7F * number));
    }
    const std::function<void()> changes[] = {
        [] {},
        [this] {
            Slot(2).mro.SetPosition({-200, -100});
        },
        [this] { Slot(2).outerObj.SetRotation({.z = 30}); },
        [this] { Slot(4).igraph.SetOpacity(0.5F); },
        [this] { Slot(1).canvas.SetOrder({99}); },
        [this] {
            Slot(3).rt.SetSize({3000, 100}), Slot(2).igraph.SetColour(kBlack);
        },
        [this] { Slot(3).innerObj.SetRotation({.x = 90}); },
        [this] { Slot(1).mo.Hide(); },
        [this] { GetStage().ui.bgColor.SetColour(kBlack); },
    };
    // Made once, outside the loop, so that what it kept from one step is there to go stale in the
    // next.
    CanvasComposer composer({GetStage().ui, GetStage().slots}, App().services.fonts);
    for (int step = 0; const auto& change : changes) {
        change();
        QImage composed = TransparentImage({270, 270});
        QPainter painter(&composed);
        composer.Paint(painter, {composed.size(), 0.25});
        const Image afresh = App().services.camera.ReadPixels({270, 270});
        // Blending in two stages rounds differently.
        EXPECT_LE(LargestDifference(composed, ViewOf(afresh)), 2) << "step " << step;
        ++step;
    }
}

}  // namespace
}  // namespace vorda
