/*
 * Saves the canvas through the save view and checks what reaches the fake camera, album and log. A
 * save hides the controls, captures the canvas, stores the picture at the chosen size and then
 * returns to editing. Failures are injected in the album or the size field, and must end in a
 * dialog with nothing stored.
 */
#include "support/TestEditor.h"

namespace vorda {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct SavingTest : TestEditor {
    void Save(std::string_view format) {
        Tap("Save");
        Tap(format);
        // Gives the save time to run to its end. A test that needs to look at the state in between
        // taps the buttons itself.
        Wait(100ms);
    }

    void ExpectNothingSavedAndEditingResumed() {
        EXPECT_TRUE(fakes.album.saved.empty());
        EXPECT_THAT(fakes.log.lines, Not(Contains("picture saved and done")));
        EXPECT_TRUE(Offers("Add") && Offers("Save"));
    }
};

TEST_F(SavingTest, StoresTheCanvasAtTheChosenSizeUnderTheLocalTime) {
    Launch();
    Tap("Page cover");
    Tap("Start");
    Save("JPEG");
    // The capture keeps the shape of the chosen size: 1080 * 780 / 2050 is 410.9, cut to 410. The
    // stored picture has the full 2050 by 780.
    EXPECT_THAT(fakes.camera.captures, ElementsAre(PixelSize{1080, 410}));
    ASSERT_EQ(fakes.album.saved.size(), 1);
    EXPECT_EQ(fakes.album.saved[0].size, (PixelSize{2050, 780}));
    EXPECT_EQ(fakes.album.saved[0].album, "Vorda");
    // The parts of the time are padded with zeros, so 9:05:02 becomes 090502.
    EXPECT_EQ(fakes.album.saved[0].fileName, "Vorda_20260307_090502.jpeg");
    EXPECT_THAT(fakes.log.lines, ElementsAre("save btn pressed", "picture script started",
                                             "capture started", "picture saved and done"));
}

TEST_F(SavingTest, TakesNoInputAndSwitchesTheBackdropUntilItIsDone) {
    OpenWorkspace();
    PlaceLayer(LayerKind::Text);
    for (const bool jpeg : {false, true}) {
        Tap("Save");
        Tap(jpeg ? "JPEG" : "PNG");
        // No frame is waited for first, so the controls must be gone as soon as the format is
        // tapped.
        EXPECT_TRUE(OfferedControls(GetStage().scene.Root()).empty());
        // For PNG both backdrops are hidden during the capture, and for JPEG both are shown.
        // Afterwards just the transparent one remains.
        EXPECT_EQ(Ui().transparentBG.IsShown(), jpeg);
        EXPECT_EQ(Ui().jpeg_BG.IsShown(), jpeg);
        Wait(100ms);
        EXPECT_TRUE(Ui().transparentBG.IsShown() && !Ui().jpeg_BG.IsShown());
    }
}

TEST_F(SavingTest, AFailedSaveSaysWhy) {
    OpenWorkspace();
    fakes.album.failure = Failure{"the disk is full"};
    Save("PNG");
    EXPECT_THAT(Object<Label>("saveFailureDialog.message").Text(), HasSubstr("the disk is full"));
    EXPECT_THAT(fakes.log.lines, Contains("picture not saved: the disk is full"));
    Tap("OK");
    ExpectNothingSavedAndEditingResumed();
}

TEST_F(SavingTest, ASizeTextThatIsNoValidSizeFailsTheSave) {
    OpenWorkspace();
    // A width of zero is refused when the picture is saved, and the log names the size as the
    // reason.
    Ui().sizeFields.widthTxt.SetText("0");
    Save("PNG");
    EXPECT_THAT(fakes.log.lines, Contains(HasSubstr("picture not saved: its width and height")));
    Tap("OK");
    ExpectNothingSavedAndEditingResumed();
}

TEST_F(SavingTest, TheThirdFormatIsAnAidThatStoresNothing) {
    OpenWorkspace();
    Tap("Save");
    EXPECT_FALSE(Offers("MPEG"));

    OpenWorkspace({.screen = {}, .aids = true});
    Save("MPEG");
    // The capture itself still runs, so this format goes through the steps up to the point of
    // storing.
    EXPECT_EQ(fakes.camera.captures.size(), 1);
    ExpectNothingSavedAndEditingResumed();
}

}  // namespace
}  // namespace vorda
