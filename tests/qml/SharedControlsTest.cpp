/*
 * Drives sliders, lists and step buttons with clicks, drags, keys and touch, then checks the
 * layer's values or where items lie on screen. SetUp leaves the sticker picker open in a new
 * workspace, so a test can tap a shape at once. That tap fills slot 1 and leads to the setup view,
 * where the sliders are. KnobOf and BoxOf turn item names into scene positions, which serve both
 * as places to press and as measurements to compare.
 */
#include <QTest>

#include "support/TestWindow.h"

namespace vorda {
namespace {

/// The sliders and lists that all setup views share, tried on those of a sticker.
class SharedControlsTest : public TestWindow {
protected:
    void SetUp() override {
        OpenWorkspace();
        Click("Add");
        Click("Add sticker");
    }

    // The result is the knob's centre at the moment of the call, rounded to a whole pixel. Call it
    // again after anything that moves the knob.
    QPoint KnobOf(const QString& slider) {
        const auto* knob = Item(slider).property("handle").value<QQuickItem*>();
        return knob->mapToScene(knob->boundingRect().center()).toPoint();
    }

    QRectF BoxOf(const QString& name) {
        // Find gives null for an item that is not there, and the next line dereferences it, so the
        // name has to be on show.
        const QQuickItem* item = Find(name);
        return item->mapRectToScene(item->boundingRect());
    }
};

TEST_F(SharedControlsTest, AKnobStaysWhenTakenOffCentreAndThenFollowsTheDrag) {
    Click("Shape 1");
    const QPoint knob = KnobOf("Width slider");
    const QPoint grip = knob + QPoint(10, 0);
    // A slider that jumped to the pointer would change the width here. It has to stay at the 440
    // of a new sticker.
    ClickAt(grip);
    EXPECT_EQ(Slot(1).rt.Size().x, 440);

    Drag(grip, grip + QPoint(60, 0));
    EXPECT_NEAR(KnobOf("Width slider").x(), knob.x() + 60, 1);
    // The drag ends at the window's right edge and at another height, and the width stops at 3000.
    Drag(KnobOf("Width track"), QPoint(Window().width() - 1, 300));
    EXPECT_EQ(Slot(1).rt.Size().x, 3000);
}

TEST_F(SharedControlsTest, TheMarkAtZeroCatchesTheKnob) {
    Click("Shape 1");
    Click("Tilt X");
    // Taken while the tilt is still zero, so this is where the mark lies.
    const QPoint mark = KnobOf("Tilt X slider");
    Click("Tilt X slider");
    EXPECT_NEAR(Slot(1).innerObj.Rotation().x, 180, 3);
    // The drag ends one pixel beside the mark. Without the catch that pixel would leave a small
    // angle instead of exactly 0.
    Drag(KnobOf("Tilt X slider"), mark + QPoint(1, 0));
    EXPECT_EQ(Slot(1).innerObj.Rotation().x, 0);
}

TEST_F(SharedControlsTest, ArrowKeysMoveASliderByAStepThatItsLabelShows) {
    Click("Shape 1");
    // Tab has to bring the focus to the slider for Left to act on the width. The button and the
    // key together take it from 440 to 420.
    Click("Width minus");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Left);
    EXPECT_EQ(Slot(1).rt.Size().x, 420);

    Click("Rotation");
    ClickAt(KnobOf("Rotation slider"));
    Press(Qt::Key_Up);
    Press(Qt::Key_Right);
    EXPECT_EQ(Slot(1).outerObj.Rotation().z, 2);
}

TEST_F(SharedControlsTest, ArrowKeysReachEveryCellOfAGrid) {
    Item("Shape 1").forceActiveFocus(Qt::TabFocusReason);
    Press(Qt::Key_Up);
    for (int row = 0; row < 17; ++row) {
        Press(Qt::Key_Down);
    }
    Press(Qt::Key_Right);
    // The list must have scrolled along with the focus, so the cell is in view before Space picks
    // it.
    EXPECT_LE(BoxOf("Shape 98").bottom(), Window().height());
    Press(Qt::Key_Space);
    EXPECT_EQ(Slot(1).igraph.GetPicture(), Picture(StickerPicture{98}));
}

TEST_F(SharedControlsTest, AHeldStepButtonRepeatsAndOneLeftBeforeItsReleaseTapsNothing) {
    Click("Shape 1");
    const QPoint minus = PointOf("Width minus");
    QTest::mousePress(&Window(), Qt::LeftButton, {}, minus);
    // The repeats come on the window's own timer, in real time.
    for (int frame = 0; frame < 20; ++frame) {
        // Twenty rounds of 50 ms hold the button for at least a second.
        QTest::qWait(50);
        Wait(10ms);
    }
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, minus);
    Settle();
    // One step at the release and at least one while it was held.
    EXPECT_LE(Slot(1).rt.Size().x, 400);

    const int held = Slot(1).rt.Size().x;
    // The press starts on the button and is released 200 pixels above it, which must count neither
    // as a tap nor as a step.
    Drag(PointOf("Width plus"), PointOf("Width plus") - QPoint(0, 200));
    EXPECT_EQ(Slot(1).rt.Size().x, held);
}

TEST_F(SharedControlsTest, ADragScrollsAListAndTapsNothing) {
    const QPoint item = PointOf("Shape 8");
    Drag(item, item - QPoint(0, 90));
    EXPECT_LT(BoxOf("Shape 8").center().y(), item.y() - 10);
    EXPECT_FALSE(Slot(1).IsOccupied());

    const QPoint tab = PointOf("Tape");
    Drag(tab, tab - QPoint(200, 0));
    EXPECT_GT(GetStage().ui.scrollGS.Position(), 0);
    EXPECT_EQ(Find("Tape 1"), nullptr);
}

TEST_F(SharedControlsTest, AFingerScrollsListsAndMovesAKnob) {
    const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());
    // Each touchEvent sequence is sent when its temporary object ends, so every statement here is
    // one event. Multiplying before dividing keeps rounding from adding up: for -200 the third
    // step is at -100 and the sixth at -200.
    const auto swipe = [&](QPoint from, QPoint by) {
        QTest::touchEvent(&Window(), glass.get()).press(0, from);
        for (int step = 1; step <= 6; ++step) {
            QTest::touchEvent(&Window(), glass.get()).move(0, from + by * step / 6);
            Wait(10ms);
        }
        QTest::touchEvent(&Window(), glass.get()).release(0, from + by);
        Settle();
    };
    Click("Shape 1");
    swipe(KnobOf("Width slider"), {60, 0});
    EXPECT_GT(Slot(1).rt.Size().x, 1000);

    for (const char* name : {"Close", "Add", "Add sticker"}) {
        Click(name);
    }
    const QPoint item = PointOf("Shape 8");
    swipe(item, {0, -90});
    EXPECT_LT(BoxOf("Shape 8").center().y(), item.y() - 10);
    swipe(PointOf("Tape"), {-200, 0});
    EXPECT_GT(GetStage().ui.scrollGS.Position(), 0);
    // Shape 1 took slot 1, so a swipe mistaken for a tap would show up in slot 2.
    EXPECT_FALSE(Slot(2).IsOccupied());
}

TEST_F(SharedControlsTest, ARowIsStillScrolledToItsChosenChipWhenItComesBack) {
    Click("Painting");
    // Measured after the tap has scrolled the row. The exact comparison below therefore fails if
    // the row reopens at another offset.
    const QRectF chosen = BoxOf("Painting");
    for (const char* name : {"Close", "Add", "Add sticker"}) {
        Click(name);
    }
    EXPECT_EQ(BoxOf("Painting"), chosen);
}

TEST_F(SharedControlsTest, ATappedChipThatIsCutOffComesFullyIntoView) {
    Click("Shape 1");
    // The test means something only while the chip sticks out past the window's right edge. The
    // tap then lands 8 pixels inside its left edge, on the part in sight.
    ASSERT_GT(BoxOf("Tilt Y").right(), Window().width());
    ClickAt(QPointF(BoxOf("Tilt Y").left() + 8, BoxOf("Tilt Y").center().y()).toPoint());
    EXPECT_LT(BoxOf("Tilt Y").right(), Window().width());
    EXPECT_NE(Find("Tilt Y slider"), nullptr);
}

}  // namespace
}  // namespace vorda
