#include "support/TestEditor.h"

namespace vorda {
namespace {

using testing::ElementsAre;

struct SelectionTest : TestEditor {
    void SetUp() override { OpenWorkspace(); }

    std::vector<int> Selected() {
        std::vector<int> numbers;
        for (const LayerSlot& slot : GetStage().slots.VisiblySelected()) {
            numbers.push_back(slot.number);
        }
        return numbers;
    }

    std::vector<int> BackToFront() {
        std::vector<int> numbers;
        for (const LayerSlot* slot : GetStage().slots.InDrawingOrder()) {
            numbers.push_back(slot->number);
        }
        return numbers;
    }
};

TEST_F(SelectionTest, ATapHitsTheTurnedBoxOfTheLayerInFront) {
    PlaceLayer(LayerKind::Text).rt.SetSize({1000, 1000});
    LayerSlot& bar = PlaceLayer(LayerKind::Graphic, {100, 0});
    bar.rt.SetSize({600, 40});
    bar.outerObj.SetRotation({.z = 45});

    const std::pair<Vec2, int> taps[] = {
        {{250, 150}, 2}, {{250, -150}, 1}, {{-50, -150}, 2}, {{350, 0}, 1}, {{0, 900}, 1}};
    for (const auto& [point, layer] : taps) {
        TapAt(point);
        EXPECT_THAT(Selected(), ElementsAre(layer)) << point.x << ", " << point.y;
        EXPECT_EQ(Prefs().Get(key::LayerSetup), layer);
    }
}

TEST_F(SelectionTest, OfTwoTapsWithinAFrameTheLaterSelects) {
    Button& first = PlaceLayer(LayerKind::Text).tapTarget;
    PlaceLayer(LayerKind::Text);
    first.Tap();
    Tap("Layer 2");
    EXPECT_THAT(Selected(), ElementsAre(2));
}

TEST_F(SelectionTest, TheButtonRowSuitsTheLayersKind) {
    PlaceLayer(LayerKind::Picture);
    PlaceLayer(LayerKind::Text);
    EXPECT_FALSE(Offers("Delete"));
    Tap("Layer 1");
    EXPECT_TRUE(Offers("Delete") && Offers("Crop"));
    Tap("Layer 2");
    EXPECT_TRUE(Offers("Delete") && !Offers("Crop"));
}

TEST_F(SelectionTest, NothingStaysSelectedInThePreviewOrInBackgroundMode) {
    PlaceLayer(LayerKind::Text);
    for (const auto& [enter, leave] :
         {std::pair("Preview", "Exit preview"), std::pair("Background", "Close")}) {
        Tap("Layer 1");
        Tap(enter);
        Wait(200ms);
        EXPECT_TRUE(Selected().empty());
        TapAt({});
        Drag({}, {100, 100});
        EXPECT_TRUE(Selected().empty());
        Tap(leave);
    }
    EXPECT_EQ(Slot(1).mro.Position(), Vec2{});
}

TEST_F(SelectionTest, OneStepOntoAnotherLayersDepthPassesIt) {
    for (int count = 0; count < 3; ++count) {
        PlaceLayer(LayerKind::Graphic);
    }
    Tap("Layer 1");
    Tap("Forward");
    EXPECT_EQ(Object<Label>("layerBtns.layer_Nr").Text(), "16");
    EXPECT_THAT(BackToFront(), ElementsAre(2, 1, 3));
    Tap("Layer 3");
    Tap("Backward");
    EXPECT_THAT(BackToFront(), ElementsAre(3, 2, 1));
}

TEST_F(SelectionTest, TheDepthStaysWithinItsRangeHoweverFastTheTaps) {
    PlaceLayer(LayerKind::Graphic);
    Tap("Layer 1");
    for (const auto& [title, limit] : {std::pair("Forward", 130), std::pair("Backward", 5)}) {
        auto& button = Offered<Button>(title);
        for (int tap = 0; tap < 200; ++tap) {
            button.Tap();
        }
        EXPECT_EQ(Slot(1).canvas.Order().depth, limit);
        EXPECT_FALSE(Offers(title));
    }
}

TEST_F(SelectionTest, DeleteRemovesTheLayerAndItsButtonRowAndKeepsTheSlotUsed) {
    PlaceLayer(LayerKind::Text);
    PlaceLayer(LayerKind::Graphic);
    Tap("Layer 2");
    Tap("Edit");
    Tap("Delete");
    EXPECT_THAT(BackToFront(), ElementsAre(1));
    EXPECT_TRUE(Slot(2).IsOccupied());
    EXPECT_EQ(Prefs().Get(key::LayerSetup), 0);
    EXPECT_TRUE(Offers("Edit") && !Offers("Delete") && !Offers("Close"));
    TapAt({});
    EXPECT_THAT(Selected(), ElementsAre(1));
}

}  // namespace
}  // namespace vorda
