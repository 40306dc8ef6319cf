#include "support/StickerEditor.h"

namespace vorda {
namespace {

using EditButtonTest = StickerEditor;

TEST_F(EditButtonTest, OpensTheSetupViewAndTheButtonRowOfTheSelectedLayersKind) {
    const struct {
        LayerKind kind;
        ViewMode view;
    } cases[] = {{LayerKind::Picture, ViewMode::Picture},
                 {LayerKind::Text, ViewMode::Text},
                 {LayerKind::Graphic, ViewMode::Graphic}};
    for (const auto& [kind, view] : cases) {
        OpenWorkspace();
        PlaceLayer(LayerKind::Graphic);
        PlaceLayer(kind);
        Tap("Layer 2");
        Tap("Edit");
        EXPECT_EQ(Prefs().Get(key::SetupMode), view);
        EXPECT_EQ(Prefs().Get(key::LayerSetup), 2);
        EXPECT_EQ(Ui().imgLayerBtns.IsOnScreen(), kind == LayerKind::Picture);
        EXPECT_EQ(Ui().layerBtns.IsOnScreen(), kind != LayerKind::Picture);
        EXPECT_EQ(Ui().txtEditView.IsOnScreen(), kind == LayerKind::Text);
        EXPECT_TRUE(Ui().edit.editOFF.IsOnScreen());
    }
}

TEST_F(EditButtonTest, WithNoSelectionRectangleItOpensTheBackgroundWhateverTheKeySays) {
    PlaceLayer(LayerKind::Graphic);
    Prefs().Set(key::LayerSetup, 1);
    Tap("Edit");
    EXPECT_EQ(Prefs().Get(key::SetupMode), ViewMode::Background);
    EXPECT_EQ(Prefs().Get(key::LayerSetup), 0);
}

TEST_F(EditButtonTest, LoadingMovesEverySliderAndChangesNeitherTheLayerNorItsKeys) {
    LayerSlot& slot = PlaceLayer(LayerKind::Graphic);
    // Values that no slider can hold, as gestures leave them.
    slot.rt.SetSize({5000, 123.4F});
    slot.outerObj.SetRotation({0, 0, -30.2F});
    slot.innerObj.SetRotation({-180, 400, 0});
    slot.igraph.SetOpacity(0.57F);
    Tap("Layer 1");
    const auto revision = slot.lay.Revision();
    Tap("Edit");

    const std::pair<const char*, float> loaded[] = {{"Width", 3000},   {"Height", 123},
                                                    {"Rotation", 330}, {"Tilt X", 180},
                                                    {"Tilt Y", 40},    {"Opacity", 57}};
    for (const auto& [property, value] : loaded) {
        EXPECT_EQ(ValueOf(property), value) << property;
    }
    EXPECT_EQ(Object<Label>("graphicRotate.txtValue").Text(), "330");
    EXPECT_EQ(slot.lay.Revision(), revision);
    EXPECT_EQ(Prefs().Get(key::GraphicRotateZ(1)), 0);
    EXPECT_TRUE(Offers("Delete")) << "no slider has taken the button row's place";
}

TEST_F(EditButtonTest, TheSlidersFollowATapOnAnotherLayerWhileTheSetupViewIsOpen) {
    const LayerSlot& first = PlaceSticker({-300, 0});
    Set("Height", 200);
    Tap("Close");
    const LayerSlot& second = PlaceSticker({300, 0});

    TapAt({-300, 0});
    EXPECT_EQ(ValueOf("Height"), 200);
    Tap("Height reset");
    EXPECT_EQ(first.rt.Size().y, 440);
    Tap("Height plus");
    EXPECT_EQ(second.rt.Size().y, 440);
}

TEST_F(EditButtonTest, AResetTakesEffectThoughTheLoadedValueWasRoundedToTheDefault) {
    LayerSlot& slot = PlaceLayer(LayerKind::Graphic);
    slot.outerObj.SetRotation({0, 0, 0.4F});
    Tap("Layer 1");
    Tap("Edit");
    Tap("Rotation");
    Tap("Rotation reset");
    EXPECT_EQ(slot.outerObj.Rotation().z, 0);
}

}  // namespace
}  // namespace vorda
