#include "support/TestEditor.h"

namespace vorda {
namespace {

using enum TouchPhase;

struct GestureTest : TestEditor {
    LayerSlot& SelectNew(LayerKind kind, const EditorOptions& options = {}) {
        OpenWorkspace(options);
        LayerSlot& slot = PlaceLayer(kind);
        Tap("Layer 1");
        return slot;
    }

    /// Two fingers, opposite each other about the canvas's centre. `first` is where one goes.
    void Fingers(TouchPhase phase, Vec2 first) {
        TouchAt(0, phase, first);
        TouchAt(1, phase, first * -1);
        Wait(kFrame);
    }

    void Pinch(Vec2 from, Vec2 to) {
        Fingers(Began, from);
        Fingers(Moved, to);
        Fingers(Ended, to);
        Settle();
    }
};

TEST_F(GestureTest, TheSelectedLayerFollowsOneFingerFromAnywhereOnAnyScreen) {
    for (const PixelSize screen : {PixelSize{1080, 2340}, PixelSize{2160, 4680}}) {
        const LayerSlot& slot = SelectNew(LayerKind::Text, {.screen = {screen}});
        const LayerSlot& other = PlaceLayer(LayerKind::Graphic, {400, 400});
        Drag({400, 400}, {450, 300});
        EXPECT_EQ(slot.mro.Position(), (Vec2{50, -100}));
        EXPECT_EQ(other.mro.Position(), (Vec2{400, 400}));
        EXPECT_TRUE(slot.layRect.IsShown());
    }
}

TEST_F(GestureTest, WithNothingSelectedADragPicksUpTheLayerBeneathIt) {
    OpenWorkspace();
    const LayerSlot& slot = PlaceLayer(LayerKind::Graphic);
    TouchAt(0, Began, {100, 100});
    TouchAt(0, Moved, {110, 100});
    Settle();
    TouchAt(0, Moved, {160, 100});
    Settle();
    EXPECT_EQ(slot.mro.Position(), (Vec2{50, 0}));
}

TEST_F(GestureTest, InASetupViewALayerMovesOnlyAfterMoveAndNotOnceItIsClosed) {
    const LayerSlot& slot = SelectNew(LayerKind::Graphic);
    Tap("Edit");
    Drag({}, {70, 0});
    EXPECT_EQ(slot.mro.Position(), Vec2{});
    Tap("Move");
    Drag({}, {70, 0});
    EXPECT_EQ(slot.mro.Position(), (Vec2{70, 0}));
    Tap("Close");
    Drag({500, 500}, {0, 500});
    EXPECT_EQ(slot.mro.Position(), (Vec2{70, 0}));

    for (const char* title : {"Add", "Add sticker", "Shape 1"}) {
        Tap(title);
    }
    Drag({}, {0, 30});
    EXPECT_EQ(Slot(2).mro.Position(), (Vec2{0, 30})) << "Move is still lit";
}

TEST_F(GestureTest, CropMovesThePictureInsideItsTurnedBoxUntilTheNextSelection) {
    LayerSlot& slot = SelectNew(LayerKind::Picture);
    slot.outerObj.SetRotation({.z = 90});
    Tap("Crop");
    Drag({}, {0, 60});
    EXPECT_EQ(slot.mio.Position(), (Vec2{60, 0}));
    EXPECT_EQ(slot.mro.Position(), Vec2{});
    TapAt({});
    Drag({}, {0, 60});
    EXPECT_EQ(slot.mio.Position(), (Vec2{60, 0}));
    EXPECT_EQ(slot.mro.Position(), (Vec2{0, 60}));
}

TEST_F(GestureTest, CropHoldsInASetupViewForAsLongAsItIsLit) {
    const LayerSlot& slot = SelectNew(LayerKind::Picture);
    Tap("Crop");
    for (const auto& [title, reached] : {std::pair("Edit", 20.0F), std::pair("Scale", 40.0F)}) {
        Tap(title);
        Drag({}, {20, 0});
        EXPECT_EQ(slot.mio.Position(), (Vec2{reached, 0})) << "after " << title;
    }
    EXPECT_EQ(slot.mro.Position(), Vec2{});
}

TEST_F(GestureTest, APinchKeepsTheProportionsWithinTheLimits) {
    const struct {
        float from, to;
        Vec2 size;
    } pinches[] = {{100, 200, {800, 400}},
                   {100, 50, {200, 100}},
                   {10, 1000, {3000, 1500}},
                   {100, 0, {20, 10}},
                   {0, 100, {400, 200}}};
    LayerSlot& slot = SelectNew(LayerKind::Graphic);
    for (const auto& [from, to, size] : pinches) {
        slot.rt.SetSize({400, 200});
        Pinch({0, from}, {0, to});
        EXPECT_EQ(slot.rt.Size(), size) << from << " to " << to;
    }
    EXPECT_EQ(slot.mro.Position(), Vec2{});
}

TEST_F(GestureTest, TheTouchModeDecidesHowTwoFingersTurn) {
    const LayerSlot& slot = SelectNew(LayerKind::Graphic);
    const auto angleAfterPinch = [&] {
        Pinch({-25, 100}, {25, 100});
        return slot.outerObj.Rotation().z;
    };
    EXPECT_FLOAT_EQ(angleAfterPinch(), -30) << "Turn is on at start";
    Tap("Move");
    EXPECT_FLOAT_EQ(angleAfterPinch(), -30);
    Tap("Scale");
    EXPECT_FLOAT_EQ(angleAfterPinch(), 0);
}

TEST_F(GestureTest, TheFingerLeftAfterAPinchMakesNoJump) {
    const LayerSlot& slot = SelectNew(LayerKind::Graphic);
    Fingers(Began, {0, 300});
    TouchAt(1, Ended, {0, -300});
    Settle();
    TouchAt(0, Moved, {10, 300});
    Settle();
    EXPECT_EQ(slot.mro.Position(), (Vec2{10, 0}));
}

TEST_F(GestureTest, TheKeyboardAidsActOnlyWhenAskedFor) {
    for (const bool aids : {false, true}) {
        const LayerSlot& slot = SelectNew(LayerKind::Text, {.screen = {}, .aids = aids});
        GetStage().input.ReportKey('Z', true);
        Wait(990ms);
        GetStage().input.ReportKey('V', true);
        Wait(kFrame);
        EXPECT_NEAR(slot.outerObj.Rotation().z, aids ? 10 : 0, 1e-3);
        EXPECT_FLOAT_EQ(slot.outerObj.Scale().x, aids ? 1.1F : 1);
    }
}

}  // namespace
}  // namespace vorda
