#include "core/Tints.h"
#include "support/StickerEditor.h"

namespace vorda {
namespace {

class StickerControlsTest : public StickerEditor {
protected:
    /// Where a point of the first layer's box lies in the design, to the nearest unit.
    Vec2 Placed(Vec2 point) {
        const Vec2 placed = Slot(1).rt.WorldTransform().Map(point);
        return {std::round(placed.x), std::round(placed.y)};
    }
};

TEST_F(StickerControlsTest, EachPropertySlidesStepsAndResets) {
    const LayerSlot& slot = PlaceSticker();
    const struct {
        std::string title;
        SliderMode mode;
        float start;
        float step;
        std::function<float()> actual;
    } cases[] = {
        {"Width", SliderMode::GraphicScaleX, 440, 10, [&] { return slot.rt.Size().x; }},
        {"Height", SliderMode::GraphicScaleY, 440, 10, [&] { return slot.rt.Size().y; }},
        {"Rotation", SliderMode::GraphicRotate, 0, 1, [&] { return slot.outerObj.Rotation().z; }},
        {"Opacity", SliderMode::GraphicAlpha, 100, 1, [&] { return slot.igraph.Opacity() * 100; }},
    };
    for (const auto& [title, mode, start, step, actual] : cases) {
        SCOPED_TRACE(title);
        Set(title, 57);
        EXPECT_EQ(Prefs().Get(key::SliderMode), mode);
        for (const auto& each : cases) {
            EXPECT_FLOAT_EQ(each.actual(), each.title == title ? 57 : each.start) << each.title;
        }
        Tap(title + " plus");
        EXPECT_FLOAT_EQ(actual(), 57 + step);
        Tap(title + " minus");
        EXPECT_FLOAT_EQ(actual(), 57);
        Tap(title + " reset");
        EXPECT_FLOAT_EQ(actual(), start);
    }
    EXPECT_EQ(slot.igraph.GetColour(), kStickerTint);
}

TEST_F(StickerControlsTest, TheAnglesAreStoredForTheSelectedSlot) {
    PlaceLayer(LayerKind::Graphic);
    const LayerSlot& slot = PlaceSticker();
    Set("Rotation", -12);
    Set("Tilt X", 30);
    Set("Tilt Y", 200);
    EXPECT_EQ(slot.innerObj.Rotation(), (EulerAngles{30, 200, 0}));
    EXPECT_EQ(Prefs().Get(key::GraphicRotateZ(2)), -12);
    EXPECT_EQ(Prefs().Get(key::GraphicRotateX(2)), 30);
    EXPECT_EQ(Prefs().Get(key::GraphicRotateY(2)), 200);
}

TEST_F(StickerControlsTest, EachTurnButtonDoesWhatItsNameSaysTheFirstTime) {
    const std::pair<const char*, Vec2> cases[] = {{"Turn left", {-50, 100}},
                                                  {"Turn right", {50, -100}},
                                                  {"Flip vertically", {100, -50}},
                                                  {"Flip horizontally", {-100, 50}}};
    for (const auto& [button, expected] : cases) {
        OpenWorkspace();
        PlaceSticker();
        Tap(button);
        EXPECT_EQ(Placed({100, 50}), expected) << button;
    }
}

TEST_F(StickerControlsTest, AFlipMirrorsTheLayerAboutItsOwnTurnedAxis) {
    PlaceSticker();
    Tap("Turn left");
    Tap("Flip horizontally");
    EXPECT_EQ(Placed({100, 50}), (Vec2{-50, -100}));
    EXPECT_FALSE(Ui().slidersValView.IsShown()) << "a sticker's tilt has no place in the panel";
}

TEST_F(StickerControlsTest, AFlipButtonGoesForthAndBackInTurnAcrossLayers) {
    PlaceSticker();
    Tap("Flip vertically");
    EXPECT_TRUE(Offers("Delete")) << "the button row stays";
    Tap("Close");
    PlaceSticker();
    Tap("Flip vertically");
    EXPECT_EQ(Prefs().Get(key::GraphicRotateX(1)), 180);
    EXPECT_EQ(Prefs().Get(key::GraphicRotateX(2)), -180);
}

TEST_F(StickerControlsTest, TheColourResetWhitensOnlyTheSelectedSticker) {
    const LayerSlot& other = PlaceLayer(LayerKind::Graphic);
    const LayerSlot& slot = PlaceSticker();
    Set("Opacity", 50);
    Tap("Reset colour");
    EXPECT_EQ(slot.igraph.GetColour(), kWhite);
    EXPECT_EQ(slot.igraph.Opacity(), 0.5F);
    EXPECT_EQ(other.igraph.GetColour(), kStickerTint);
}

}  // namespace
}  // namespace vorda
