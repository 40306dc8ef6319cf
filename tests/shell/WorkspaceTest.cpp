/*
 * Drives the workspace by the titles of its controls and checks which of them are offered
 * afterwards. Each test opens the workspace itself and taps its way to a state, so the order of
 * the taps is what it tests. A wait stands where time has to pass before the next tap or check.
 */
#include "support/TestEditor.h"

namespace vorda {
namespace {

using WorkspaceTest = TestEditor;

TEST_F(WorkspaceTest, HomeCoversTheDesignAndStartReturnsToIt) {
    OpenWorkspace();
    PlaceLayer(LayerKind::Graphic);
    Tap("Layer 1");
    Tap("Home");
    EXPECT_FALSE(Offers("Save"));
    EXPECT_FALSE(Offers("Layer 1"));
    EXPECT_FALSE(Slot(1).layRect.IsShown());
    Tap("Start");
    EXPECT_TRUE(Offers("Layer 1"));
    EXPECT_FALSE(Offers("Delete"));
}

TEST_F(WorkspaceTest, OneTapOnAddUnfoldsTheMenuFromEveryFoldedState) {
    // The empty detour stands for the state right after opening.
    const std::vector<std::string> detours[] = {{},
                                                {"Add", "Add"},
                                                {"Home", "Start"},
                                                {"Add", "Preview", "Exit preview"},
                                                {"Save", "Close"},
                                                {"Add", "Background", "Close"}};
    for (const auto& detour : detours) {
        OpenWorkspace();
        for (const std::string& title : detour) {
            Tap(title);
            Wait(200ms);
        }
        // Shows that the detour ended with the menu folded, so the entries found below come from
        // the single tap that follows.
        EXPECT_FALSE(Offers("Add text"));
        Tap("Add");
        EXPECT_TRUE(Offers("Add text") && Offers("Add sticker") && Offers("Add picture"));
    }
}

TEST_F(WorkspaceTest, ASetupViewReopenedAsADeleteClosesItCanStillBeClosed) {
    OpenWorkspace();
    PlaceLayer(LayerKind::Graphic);
    Tap("Layer 1");
    Tap("Edit");
    Offered<Button>("Delete").Tap();
    Wait(50ms);
    Tap("Colours");
    Tap("Close");
    EXPECT_TRUE(Offers("Edit"));
}

TEST_F(WorkspaceTest, TheStickerPickerTakesNoTapOnceItIsClosed) {
    OpenWorkspace();
    Tap("Add");
    Tap("Add sticker");
    Offered<Button>("Close").Tap();
    // No wait comes before this check, as the shapes must be gone at once.
    EXPECT_FALSE(Offers("Shape 1")) << "it could land on a layer tapped within the same frame";
}

TEST_F(WorkspaceTest, ThePreviewOffersOnlyItsExit) {
    OpenWorkspace();
    Tap("Preview");
    EXPECT_FALSE(Offers("Exit preview"));
    Wait(100ms);
    // One control more would fail this.
    EXPECT_THAT(OfferedControls(GetStage().scene.Root()), testing::ElementsAre(&Ui().OFFBtn));
    Tap("Exit preview");
    EXPECT_TRUE(Offers("Save") && Offers("Edit"));
}

TEST_F(WorkspaceTest, ASaveViewClosedAtOnceLeavesNoExitButtonBehind) {
    OpenWorkspace();
    Tap("Save");
    Tap("Close");
    // Twice the wait after which the preview test finds its exit button, so a late one would show.
    Wait(200ms);
    EXPECT_FALSE(Offers("Exit preview"));
}

}  // namespace
}  // namespace vorda
