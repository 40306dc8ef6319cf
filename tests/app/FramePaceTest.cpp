/*
 * Checks how long the editor asks to rest between frames: for long when nothing moves, not at all
 * while a countdown or a held touch goes on, and never so long that a deadline is missed. The
 * fixture plays the window's part, asking for the next wait, moving the fake wall clock and
 * running the frame. It leaves the count and the longest wait of its latest run in members that
 * the tests read afterwards.
 */
#include "support/TestEditor.h"

namespace vorda {
namespace {

class FramePaceTest : public TestEditor {
protected:
    /// Runs frames as the window does while no event comes, each when the editor asks for it,
    /// until `done` holds. Returns the time that passed.
    Duration RunPacedUntil(const std::function<bool()>& done, Duration longest = 20s) {
        Duration passed{};
        frames = 0;
        longestFrame = {};
        // The limit is checked before each wait, so the returned time can go past `longest` by
        // part of the last one.
        while (!done() && passed < longest) {
            const Duration wait = GetEditor().NextFrameIn();
            // The clock moves before the frame runs, so that the frame sees the moment it was
            // asked for.
            fakes.wallClock.now += wait;
            GetEditor().RunFrame(wait);
            passed += wait;
            ++frames;
            longestFrame = std::max(longestFrame, wait);
        }
        return passed;
    }

    void RunPaced(Duration time) {
        RunPacedUntil([] { return false; }, time);
    }

    /// The window answers an event in the next frame, however long the rest was to be.
    void PressBack() {
        GetStage().input.ReportBackKey();
        Wait(kFrame);
    }

    int frames = 0;
    Duration longestFrame{};
};

TEST_F(FramePaceTest, AfterARestTheBackKeysTwoSecondsEndOnTime) {
    const std::vector<std::string> views[] = {{}, {"Start"}, {"Start", "Layer 1"}};
    for (const std::vector<std::string>& taps : views) {
        SCOPED_TRACE(testing::PrintToString(taps));
        Launch();
        PlaceLayer(LayerKind::Picture);
        for (const std::string& title : taps) {
            Tap(title);
        }
        RunPaced(5s);
        EXPECT_EQ(longestFrame, FramePace::kLongestRest) << "it rests";

        PressBack();
        ASSERT_TRUE(Object("ed").IsOnScreen());
        const Duration shown = RunPacedUntil([this] { return !Object("ed").IsOnScreen(); });
        // One frame has gone by inside PressBack before the measuring starts, hence a range that
        // is one frame wide.
        EXPECT_GE(shown, 2s - kFrame);
        EXPECT_LE(shown, 2s);
        EXPECT_LT(frames, 110) << "a second of frames, then a rest until the step is due";
    }
}

TEST_F(FramePaceTest, TheRatingCountdownKeepsTheFrameRateToItsEnd) {
    Launch();
    Tap("Links");
    Tap("Enjoying Vorda?");
    Offered<Button>("Rate now").Tap();
    const Duration counted = RunPacedUntil([this] { return Prefs().Get(key::Rating) == 1; });
    EXPECT_EQ(longestFrame, kFrame);
    EXPECT_GT(counted, 10s);
    EXPECT_LE(counted, 10s + kFrame);

    RunPaced(3s);
    EXPECT_EQ(longestFrame, FramePace::kLongestRest) << "once it has ended, the frames rest";
}

TEST_F(FramePaceTest, ATouchHeldStillKeepsTheFrameRate) {
    OpenWorkspace();
    RunPaced(3s);
    TouchAt(0, TouchPhase::Began, {});
    Wait(kFrame);
    RunPaced(3s);
    EXPECT_EQ(longestFrame, kFrame);
    TouchAt(0, TouchPhase::Ended, {});
    Wait(kFrame);
    RunPaced(3s);
    EXPECT_EQ(longestFrame, FramePace::kLongestRest);
}

}  // namespace
}  // namespace vorda
