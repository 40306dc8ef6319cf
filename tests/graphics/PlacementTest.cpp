#include "support/StickerEditor.h"

namespace vorda {
namespace {

using StickerPlacementTest = StickerEditor;

TEST_F(StickerPlacementTest, TwoTapsMakeASelectedLayerWithItsSetupViewAndButtonRow) {
    OpenPicker();
    EXPECT_FALSE(Slot(1).IsOccupied());
    EXPECT_FALSE(Offers("Add"));
    Tap("Comic");
    Tap("Comic 3");

    EXPECT_EQ(Slot(1).Kind(), LayerKind::Graphic);
    EXPECT_EQ(Slot(1).igraph.GetPicture(), Picture(StickerPicture{103}));
    EXPECT_TRUE(Slot(1).layRect.IsOnScreen());
    EXPECT_FALSE(Offers("Comic 3"));
    EXPECT_TRUE(Offers("Width slider"));
    EXPECT_TRUE(Offers("Delete"));
}

TEST_F(StickerPlacementTest, TheSlotIsOnePastTheHighestUsedWhateverIsSelected) {
    Slot(2).Complete(LayerKind::Graphic);
    Slot(5).Complete(LayerKind::Graphic);
    Tap("Layer 2");
    OpenPicker();
    EXPECT_TRUE(GetStage().slots.VisiblySelected().empty());
    EXPECT_FALSE(Offers("Delete"));
    Tap("Shape 7");
    EXPECT_EQ(Slot(6).igraph.GetPicture(), Picture(StickerPicture{7}));
    EXPECT_FALSE(Slot(1).IsOccupied());
}

TEST_F(StickerPlacementTest, LeavingThePickerUsesNoSlotAndOneTapUnfoldsTheMenuAgain) {
    OpenPicker();
    Tap("Close");
    EXPECT_FALSE(Slot(1).IsOccupied());
    EXPECT_EQ(PlaceSticker().number, 1);
}

TEST_F(StickerPlacementTest, TwoItemsTappedInOneFrameShareASlot) {
    OpenPicker();
    Offered<Button>("Shape 4").Tap();
    Tap("Shape 9");
    EXPECT_EQ(Slot(1).igraph.GetPicture(), Picture(StickerPicture{9}));
    EXPECT_FALSE(Slot(2).IsOccupied());
}

TEST_F(StickerPlacementTest, ATapOnALayerDoesNotRedirectTheSticker) {
    PlaceSticker();
    Tap("Close");
    OpenPicker();
    TapAt({0, 0});
    Tap("Shape 5");
    EXPECT_EQ(Slot(1).igraph.GetPicture(), Picture(StickerPicture{1}));
    EXPECT_EQ(Slot(2).igraph.GetPicture(), Picture(StickerPicture{5}));
}

TEST_F(StickerPlacementTest, TheLastSlotIsUsedAndThenNeverOverwritten) {
    Slot(99).Complete(LayerKind::Graphic);
    EXPECT_EQ(PlaceSticker().number, 100);
    Tap("Close");

    OpenPicker();
    EXPECT_TRUE(Ui().layerDialog.view.IsOnScreen());
    Tap("OK");
    EXPECT_FALSE(Offers("Shape 2"));
    EXPECT_TRUE(Offers("Edit"));
}

TEST_F(StickerPlacementTest, WithNoSlotReservedAnItemPlacesNothing) {
    for (const int slot : {0, -1, kSlotCount + 1}) {
        OpenWorkspace();
        OpenPicker();
        Prefs().Set(key::LayerSetup, slot);
        Tap("Shape 1");
        EXPECT_TRUE(GetStage().slots.InDrawingOrder().empty()) << slot;
        EXPECT_EQ(Prefs().Get(key::SetupMode), ViewMode::Graphic);
    }
}

TEST_F(StickerPlacementTest, TheSlidersStartFromTheNewSticker) {
    const LayerSlot& first = PlaceSticker();
    Set("Width", 900);
    Set("Opacity", 20);
    Tap("Close");

    const LayerSlot& second = PlaceSticker();
    EXPECT_EQ(ValueOf("Opacity"), 100);
    Tap("Width");
    Tap("Width plus");
    EXPECT_EQ(second.rt.Size(), (Vec2{450, 440}));
    EXPECT_EQ(first.rt.Size(), (Vec2{900, 440}));
}

}  // namespace
}  // namespace vorda
