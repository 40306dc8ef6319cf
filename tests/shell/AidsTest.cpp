/*
 * Checks the testing aids: absent in a plain launch, and with aids on, a frame time overlay and a
 * control that clears the preferences.
 */
#include "support/TestEditor.h"

namespace vorda {
namespace {

using ShellAidsTest = TestEditor;

TEST_F(ShellAidsTest, AUserSeesNone) {
    Launch();
    Tap("Links");
    EXPECT_FALSE(Offers("Clear preferences"));
    EXPECT_THAT(GetStage().loop.DrawnOverlay(), testing::IsEmpty());
}

TEST_F(ShellAidsTest, TheOverlaySettlesOnTheFrameTimeEvenWhilePaused) {
    Launch({.screen = {{1080, 1920}}, .aids = true});
    // The figures fit an average that starts at 0 and closes a tenth of the gap in each 10 ms
    // frame: 10 * (1 - 0.9^6) is 4.69 ms, or 213 fps.
    EXPECT_EQ(GetStage().loop.DrawnOverlay().at(0).text, "5 ms (213 fps)") << "after six frames";
    GetEditor().SetPaused(true);
    Wait(1s);
    EXPECT_EQ(GetStage().loop.DrawnOverlay(),
              (Overlay{{"10 ms (100 fps)", {1080, 76}, 48, kWhite}}));
}

TEST_F(ShellAidsTest, AfterTheTestControlTheNextStartIsAFirstOne) {
    // With these values a start schedules no reminder and hides the rating prompt, so both
    // returning shows that they were cleared.
    fakes.preferenceFile.texts = {{"AppStarts", "7"}, {"StartNotification", "1"}, {"Rating", "1"}};
    Launch({.screen = {}, .aids = true});
    Tap("Links");
    Tap("Clear preferences");
    Launch();
    Tap("Links");
    EXPECT_EQ(Prefs().Get(key::AppStarts), 1);
    EXPECT_EQ(fakes.notifications.scheduled.size(), 1U);
    EXPECT_TRUE(Offers("Enjoying Vorda?"));
}

}  // namespace
}  // namespace vorda
