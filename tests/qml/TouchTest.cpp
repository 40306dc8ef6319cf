/*
 * Moves, scales and deletes one layer on the canvas with the mouse and with touch points. SetUp
 * places a sticker in the centre without the picker and clicks it, so the gestures act on a layer
 * that has already been tapped. A new layer is 440 wide and high, from which the expected sizes
 * follow.
 */
#include <QTest>

#include "support/TestWindow.h"

namespace vorda {
namespace {

struct WindowTouchTest : TestWindow {
    void SetUp() override {
        OpenWorkspace();
        PlaceLayerOn(GetStage(), LayerKind::Graphic).igraph.SetPicture(StickerPicture{1});
        Settle();
        ClickAt(PointAt({}));
    }

    const QColor sticker{"#FF5C59"};
};

TEST_F(WindowTouchTest, TheMouseDragsTheLayerAndTheWindowShowsIt) {
    Drag(PointAt({}), PointAt({300, 200}));
    EXPECT_EQ(Slot(1).mro.Position(), (Vec2{300, 200}));
    // This point is 180 from the layer's new centre both ways, within its half size of 220. The
    // old centre is now 300 away sideways and shows the background.
    EXPECT_EQ(Screenshot().pixelColor(PointAt({480, 380})), sticker);
    EXPECT_EQ(Screenshot().pixelColor(PointAt({})), QColor(Qt::white));
}

TEST_F(WindowTouchTest, NeitherAShakyTapNorADragFromAControlMovesIt) {
    // Three pixels are too few to count as a drag.
    Drag(PointAt({}), PointAt({}) + QPoint(3, 0));
    Drag(PointOf("Turn"), PointAt({}));
    EXPECT_EQ(Slot(1).mro.Position(), Vec2{});
}

TEST_F(WindowTouchTest, CtrlAddsAFingerMirroredAboutTheLayer) {
    Slot(1).mro.SetPosition({200, 100});
    // The pointer starts 100 above the layer's centre, and its mirror image 100 below. At the end
    // both are 200 away, so the distance doubles from 200 to 400 and 440 becomes 880, while the
    // midpoint and thus the position stay.
    Drag(PointAt({200, 200}), PointAt({200, 300}), Qt::ControlModifier);
    EXPECT_EQ(Slot(1).rt.Size(), (Vec2{880, 880}));
    EXPECT_EQ(Slot(1).mro.Position(), (Vec2{200, 100}));
}

TEST_F(WindowTouchTest, RealFingersPinchAndTapButtons) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&] { return QTest::touchEvent(&Window(), screen.get()); };
    touch().press(0, PointAt({0, 200})).press(1, PointAt({0, -200}));
    Settle();
    // The fingers close from 400 to 200 apart, which halves the layer from 440 to 220.
    touch().move(0, PointAt({0, 100})).move(1, PointAt({0, -100}));
    Settle();
    touch().release(0, PointAt({0, 100})).release(1, PointAt({0, -100}));
    Settle();
    EXPECT_EQ(Slot(1).rt.Size(), (Vec2{220, 220}));

    const QPoint deleteButton = PointOf("Delete");
    touch().press(0, deleteButton);
    touch().release(0, deleteButton);
    Settle();
    EXPECT_EQ(Screenshot().pixelColor(PointAt({})), QColor(Qt::white));
}

}  // namespace
}  // namespace vorda
