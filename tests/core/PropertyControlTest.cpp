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
    EXPECT_TRUE(Offers("Height track"));
}

TEST_F(PropertyControlTest, AResetOrAQuarterTurnBringsUpItsSliderEvenIfNothingMoves) {
    Set("Rotation", 540);
    Tap("Height");
    Tap("Height reset");
    EXPECT_TRUE(Offers("Height track"));
    Tap("Turn left");
    EXPECT_EQ(Offered<Slider>("Rotation track").Value(), 540);
}

TEST_F(PropertyControlTest, AFlashEndsOnTimeDespiteASecondTap) {
    Button& button = Offered<Button>("Turn left");
    const ScreenObject& flash = Object(button.Name() + ".flash");
    button.Tap();
    Wait(200ms);
    button.Tap();
    Wait(140ms);
    EXPECT_TRUE(flash.IsShown());
    Wait(10ms);
    EXPECT_FALSE(flash.IsShown());
}

TEST_F(PropertyControlTest, NoControlChangesALayerOfAnotherKindOrAFreeSlot) {
    const LayerSlot& text = PlaceLayer(LayerKind::Text);
    float value = 20;
    for (const int selected : {text.number, text.number + 1, 0, kSlotCount + 1}) {
        Prefs().Set(key::LayerSetup, selected);
        const auto revision = Ui().layers.Revision();
        for (const char* property :
             {"Width", "Height", "Rotation", "Opacity", "Tilt X", "Tilt Y"}) {
            Set(property, ++value);
        }
        Tap("Reset colour");
        EXPECT_EQ(Ui().layers.Revision(), revision) << selected;
        EXPECT_EQ(Prefs().Get(key::GraphicRotateZ(selected)), 0) << selected;
    }
}

}  // namespace
}  // namespace vorda
