/*
 * Presses the back key and Escape at chosen moments and checks when the editor quits. A first
 * press puts the object "ed" on the screen for two seconds, and a second press while it is there
 * quits. Escape first closes an open view and acts as the back key when there is none to close.
 * Tests read the armed state from "ed" and the outcome from the fake quitter.
 */
#include "support/TestEditor.h"

namespace vorda {
namespace {

class BackKeyTest : public TestEditor {
protected:
    void PressBack() {
        GetStage().input.ReportBackKey();
        // The key is only reported here; the frame that follows acts on it.
        Wait(kFrame);
    }
};

TEST_F(BackKeyTest, OnlyASecondPressWithinTwoSecondsQuits) {
    Launch();
    PressBack();
    EXPECT_TRUE(Object("ed").IsOnScreen());
    EXPECT_FALSE(Object("BackPressed.ed").IsOnScreen());
    Wait(2s);
    EXPECT_FALSE(Object("ed").IsOnScreen());

    PressBack();
    // PressBack has already used one frame, so the wait stays a little short of two seconds to
    // keep the second press inside the limit.
    Wait(1980ms);
    EXPECT_FALSE(fakes.quitter.hasQuit);
    PressBack();
    EXPECT_TRUE(fakes.quitter.hasQuit);
}

TEST_F(BackKeyTest, APauseDoesNotUseUpTheTwoSeconds) {
    Launch();
    PressBack();
    Wait(1s);
    GetEditor().SetPaused(true);
    Wait(5s);
    GetEditor().SetPaused(false);
    // Unpaused time now adds up to just over 1.9 seconds, and the next 100 ms complete the two.
    // The five paused seconds count for nothing and add no line to the log.
    Wait(900ms);
    EXPECT_TRUE(Object("ed").IsOnScreen());
    Wait(100ms);
    EXPECT_FALSE(Object("ed").IsOnScreen());
    EXPECT_THAT(fakes.log.lines, testing::ElementsAre("Time 0", "Time 1"));
}

TEST_F(BackKeyTest, EscapeClosesWhatIsOpenBeforeItIsTheBackKey) {
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        /// A control that the view offers, and that Escape takes away.
        const char* inside;
        /// What is offered once it is closed.
        const char* behind;
    };
    const Case cases[] = {
        {"sticker picker", {"Add", "Add sticker"}, "Shape 1", "Edit"},
        {"sticker sheet", {"Add", "Add sticker", "Shape 1"}, "Reset colour", "Edit"},
        {"text sheet", {"Add", "Add text", "Done"}, "Bold", "Edit"},
        {"font panel", {"Add", "Add text", "Done", "Fonts"}, "Page 2", "Edit"},
        {"background sheet", {"Background"}, "Transparent", "Edit"},
        {"colour view", {"Background", "Colours"}, "Hue bar", "Edit"},
        {"hex dialog", {"Background", "Colours", "Hex"}, "Hex colour", "Hue bar"},
        {"picture sheet", {"Layer 1", "Edit"}, "Filters", "Edit"},
        {"save view", {"Save"}, "PNG", "Save"},
        {"preview", {"Preview"}, "Exit preview", "Save"},
        {"text entry", {"Add", "Add text"}, "Your text", "Edit"},
    };
    for (const Case& open : cases) {
        SCOPED_TRACE(open.what);
        // Each case starts from a new workspace with one picture layer, so no view is left over
        // from the case before and "Layer 1" exists to be tapped.
        OpenWorkspace();
        PlaceLayer(LayerKind::Picture);
        for (const std::string& title : open.taps) {
            Tap(title);
            Wait(200ms);
        }
        ASSERT_TRUE(Offers(open.inside));
        GetEditor().PressEscape();
        Settle();
        EXPECT_FALSE(Offers(open.inside));
        // One Escape closes one step: from the hex dialog it leads back to the colour view, whose
        // hue bar is offered again.
        EXPECT_TRUE(Offers(open.behind));
        EXPECT_FALSE(Object("ed").IsOnScreen()) << "the first Escape arms no quit";
        // Where the workspace is bare by now this press arms the quit, and where a view is still
        // open it closes that. Neither may quit.
        GetEditor().PressEscape();
        Settle();
        EXPECT_FALSE(fakes.quitter.hasQuit);
    }
}

TEST_F(BackKeyTest, EscapeIsTheBackKeyOnTheStartViewAndTheBareWorkspace) {
    for (const bool workspace : {false, true}) {
        workspace ? OpenWorkspace() : Launch();
        GetEditor().PressEscape();
        Wait(kFrame);
        EXPECT_TRUE(Object("ed").IsOnScreen());
        GetEditor().PressEscape();
        Wait(kFrame);
        EXPECT_TRUE(fakes.quitter.hasQuit);
        // The fakes outlive a launch, so a flag left set would let the second round pass without
        // quitting.
        fakes.quitter.hasQuit = false;
    }
}

TEST_F(BackKeyTest, WithTheAidsOnePressArmsBothCarriers) {
    Launch({.screen = {}, .aids = true});
    PressBack();
    EXPECT_TRUE(Object("ed").IsOnScreen());
    EXPECT_TRUE(Object("BackPressed.ed").IsOnScreen());
    // Two objects react to the same press here, and that must not count as two presses.
    EXPECT_FALSE(fakes.quitter.hasQuit);
}

}  // namespace
}  // namespace vorda
