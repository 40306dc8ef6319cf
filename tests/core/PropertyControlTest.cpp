/*
 * Tries the sliders, tracks, steps, resets, turns and flips through the wired editor and reads the
 * outcome from the labels, the slot and the preferences. Setting a property brings up its slider
 * and track, by which the tests of steps and resets tell what was touched last. Turns and flips
 * are judged by how the layer lies on the canvas, not by the numbers behind it, since different
 * numbers can give the same picture.
 */
#include "support/StickerEditor.h"

namespace vorda {
namespace {

/// What all property controls share, tried on those of a sticker.
class PropertyControlTest : public StickerEditor {
protected:
    void SetUp() override {
        StickerEditor::SetUp();
        PlaceSticker();
    }
};

TEST_F(PropertyControlTest, BothLabelsShowTheValueWithHalvesRoundedAwayFromZero) {
    // The labels show a tenth of the width: 445 gives 44.5, which becomes 45 where rounding to
    // even would give 44.
    for (const auto& [width, text] : {std::pair{445.F, "45"}, {444.F, "44"}, {3000.F, "300"}}) {
        Set("Width", width);
        EXPECT_EQ(Object<Label>("graphicScaleX.txtValue").Text(), text);
        EXPECT_EQ(Object<Label>("graphicScaleX.vlaueTopTxt").Text(), text);
    }
    Set("Rotation", -0.3F);
    EXPECT_EQ(Object<Label>("graphicRotate.txtValue").Text(), "0");
}

TEST_F(PropertyControlTest, TheSliderAndTheTrackInThePanelMoveTogether) {
    Set("Height", 600);
    EXPECT_EQ(Offered<Slider>("Height track").Value(), 600);
    Slide("Height track", 80);
    EXPECT_EQ(Offered<Slider>("Height slider").Value(), 80);
    EXPECT_EQ(Slot(1).rt.Size().y, 80);
}

TEST_F(PropertyControlTest, AStepStopsAtTheEndOfTheRangeAndThenDoesNothing) {
    Set("Width", 2995);
    Tap("Width plus");
    EXPECT_EQ(Slot(1).rt.Size().x, 3000);
    Set("Height", 100);
    Tap("Width");
    Tap("Width plus");
    // At 3000 the plus has nothing to do, so it does not even bring up the width's slider; the
    // height's track is still the one on offer.
    EXPECT_TRUE(Offers("Height track"));
}

TEST_F(PropertyControlTest, AResetBringsUpItsSliderEvenIfNothingMoves) {
    Set("Rotation", 20);
    Tap("Height");
    Tap("Height reset");
    EXPECT_TRUE(Offers("Height track"));
}

/// How the layer's box lies on the canvas: its two axes, to a hundredth, and whether what it
/// shows is mirrored.
struct Lie {
    Vec2 xAxis;
    Vec2 yAxis;
    bool mirrored = false;

    friend bool operator==(const Lie&, const Lie&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Lie& lie) {
        return out << "(" << lie.xAxis.x << ", " << lie.xAxis.y << ") (" << lie.yAxis.x << ", "
                   << lie.yAxis.y << ")" << (lie.mirrored ? " mirrored" : "");
    }
};

Lie LieOf(const LayerSlot& slot) {
    const Affine placed = slot.rt.WorldTransform();
    // Rounding to a grid that a quarter turn maps onto itself, and without a negative zero.
    const auto rounded = [](Vec2 axis) {
        return Vec2{std::round(axis.x * 100) / 100 + 0.F, std::round(axis.y * 100) / 100 + 0.F};
    };
    const Vec2 texture = slot.iimg.GetMaterial().textureScale;
    // The sign of the determinant tells whether the axes are mirrored, and a negative texture
    // scale mirrors the picture once more, so two such flips cancel out: -1 * -1 is no mirroring.
    const float handedness =
        (placed.xAxis.x * placed.yAxis.y - placed.yAxis.x * placed.xAxis.y) * texture.x * texture.y;
    return {rounded(placed.xAxis), rounded(placed.yAxis), handedness < 0};
}

Lie TurnedLeft(const Lie& lie) {
    const auto left = [](Vec2 axis) { return Vec2{-axis.y, axis.x}; };
    return {left(lie.xAxis), left(lie.yAxis), lie.mirrored};
}

TEST_F(PropertyControlTest, TurnsAndFlipsWorkOnEveryKindOfLayerHoweverOftenTheyAreTapped) {
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"sticker", [this] { PlaceSticker(); }},
        {"text",
         [this] {
             Tap("Add");
             Tap("Add text");
             Type("Your text", "a");
             Tap("Done");
         }},
        {"picture",
         [this] {
             Tap("Add");
             Tap("Add picture");
             fakes.gallery.Answer("photo.png");
             fakes.gallery.FinishLoad();
             Settle();
         }},
    };
    for (const auto& [kind, addLayer] : kinds) {
        SCOPED_TRACE(kind);
        OpenWorkspace();
        addLayer();
        const LayerSlot& slot = Slot(1);
        // Loading reads a turn of -30 degrees as 330, and must not turn the layer.
        Set("Rotation", -30);
        const Lie loaded = LieOf(slot);
        Tap("Close");
        Tap("Layer 1");
        Tap("Edit");
        // Editing a text puts its entry view up first, which has to be closed to reach the
        // controls.
        if (Offers("Done")) {
            Tap("Done");
        }
        EXPECT_EQ(ValueOf("Rotation"), 330);
        EXPECT_EQ(LieOf(slot), loaded);

        for (const char* button : {"Turn left", "Turn right"}) {
            // Four taps make a full circle, so nine go round twice and one further.
            for (int tap = 1; tap <= 9; ++tap) {
                Lie expected = TurnedLeft(LieOf(slot));
                if (std::string_view(button) == "Turn right") {
                    // Three quarter turns to the left are one to the right.
                    expected = TurnedLeft(TurnedLeft(expected));
                }
                Tap(button);
                EXPECT_EQ(LieOf(slot), expected) << button << " " << tap;
            }
        }
        // From either end of its tilt slider, in both of the button's directions.
        for (const auto& [button, tilt] :
             {std::pair("Flip vertically", "Tilt X"), std::pair("Flip horizontally", "Tilt Y")}) {
            // 540 and -180 are both a half turn, two circles apart. A flip that added a half turn
            // every time would run into the upper end, and one that took it off every time into
            // the lower.
            for (const float end : {540.F, -180.F}) {
                Set(tilt, end);
                for (int tap = 1; tap <= 3; ++tap) {
                    const bool mirrored = LieOf(slot).mirrored;
                    Tap(button);
                    EXPECT_NE(LieOf(slot).mirrored, mirrored)
                        << button << " from " << end << ", tap " << tap;
                }
            }
        }
    }
}

TEST_F(PropertyControlTest, AFlashEndsOnTimeDespiteASecondTap) {
    Button& button = Offered<Button>("Turn left");
    const ScreenObject& flash = Object(button.Name() + ".flash");
    button.Tap();
    Wait(200ms);
    button.Tap();
    Wait(140ms);
    // Counted from the first tap, the flash is still shown at 340 ms and gone at 350 ms; the tap
    // at 200 ms does not prolong it.
    EXPECT_TRUE(flash.IsShown());
    Wait(10ms);
    EXPECT_FALSE(flash.IsShown());
}

TEST_F(PropertyControlTest, NoControlChangesALayerOfAnotherKindOrAFreeSlot) {
    const LayerSlot& text = PlaceLayer(LayerKind::Text);
    float value = 20;
    // In turn a layer of another kind, a free slot, and the numbers just below and just above the
    // range of slots.
    for (const int selected : {text.number, text.number + 1, 0, kSlotCount + 1}) {
        Prefs().Set(key::LayerSetup, selected);
        const auto revision = Ui().layers.Revision();
        for (const char* property :
             {"Width", "Height", "Rotation", "Opacity", "Tilt X", "Tilt Y"}) {
            // A new value each time keeps the check from passing merely because the value was
            // already set.
            Set(property, ++value);
        }
        Tap("Reset colour");
        EXPECT_EQ(Ui().layers.Revision(), revision) << selected;
        EXPECT_EQ(Prefs().Get(key::GraphicRotateZ(selected)), 0) << selected;
    }
}

}  // namespace
}  // namespace vorda
