/*
 * Runs the frame loop by hand with chosen durations and reads the order of its calls from one
 * shared string of letters. Components, waits and end-of-frame calls append to it, so "xfdo" means
 * a fixed step, a frame, a wait that fell due and an overlay. Other tests cover how waits count
 * time under scaling, stalls and rests, and which of them UntilDue reports.
 */
#include "platform/FrameLoop.h"
#include "support/TestEditor.h"

namespace vorda {
namespace {

struct Recorder : Component {
    Recorder(const ScreenObject& host, std::string& into) : Component(host), steps(into) {}
    void OnCreate() override { steps += 'c'; }
    void OnStart() override { steps += 's'; }
    void OnFixedStep() override { steps += 'x'; }
    void OnFrame() override { steps += 'f'; }
    void OnOverlay(Overlay& /*overlay*/) override { steps += 'o'; }

    std::string& steps;
};

struct FrameLoopTest : testing::Test {
    std::string Frame(Duration elapsed) {
        // Letters from earlier calls are dropped, so the result holds this frame alone.
        steps.clear();
        loop.RunFrame(elapsed);
        return steps;
    }

    Scene scene;
    FrameLoop loop;
    std::string steps;
};

TEST_F(FrameLoopTest, RunsTheStepsInOrder) {
    loop.Add<Recorder>(scene.Root(), steps);
    loop.Add<Recorder>(scene.Root(), steps);
    loop.Start();
    EXPECT_EQ(steps, "ccss");

    loop.AtEndOfFrame([this] { steps += 'e'; });
    loop.After(10ms, [this] { steps += 'd'; });
    // Fixed steps fall at 0, 20 and 40 ms: one within the first 10 ms, none up to 15 ms and two up
    // to 40 ms, each for both recorders.
    EXPECT_EQ(Frame(10ms), "xxffdooe");
    EXPECT_EQ(Frame(5ms), "ffoo");
    EXPECT_EQ(Frame(25ms), "xxxxffoo");
}

TEST_F(FrameLoopTest, AComponentRestsWhileHiddenOrSwitchedOff) {
    auto& parent = scene.Root().AddHidden("parent");
    auto& recorder = loop.Add<Recorder>(parent.Add("host"), steps);
    EXPECT_EQ(Frame(1ms), "");
    parent.Show();
    EXPECT_EQ(Frame(1ms), "fo");
    recorder.SetEnabled(false);
    EXPECT_EQ(Frame(1ms), "");
}

TEST_F(FrameLoopTest, AWaitStandsStillAtTimeScaleZero) {
    loop.After(30ms, [this] {
        steps += '1';
        loop.After(10ms, [this] { steps += '2'; });
    });
    Frame(20ms);
    loop.SetTimeScale(0);
    EXPECT_EQ(Frame(5s), "");
    loop.SetTimeScale(1);
    EXPECT_EQ(Frame(9ms), "");
    // The 9 ms brought the wait to 29 of its 30 ms. The inner wait starts when the outer one ends
    // and takes nothing from the rest of the 100 ms, so it needs another frame.
    EXPECT_EQ(Frame(100ms), "1");
    EXPECT_EQ(Frame(10ms), "2");
}

TEST_F(FrameLoopTest, ARestCountsInFullWithOneFixedStepForAllItMissed) {
    loop.Add<Recorder>(scene.Root(), steps);
    loop.After(2s, [this] { steps += 'd'; });
    Frame(20ms);
    EXPECT_EQ(Frame(1990ms), std::string(16, 'x') + "fo")
        << "a stall counts for a third of a second";
    ASSERT_EQ(loop.UntilDue(), 1650ms);
    steps.clear();
    // The second argument says that the loop rested for this time, so it counts in full.
    loop.RunFrame(1650ms, 1650ms);
    EXPECT_EQ(steps, "xfdo");
    EXPECT_EQ(loop.FrameTime(), 1650ms);
}

TEST_F(FrameLoopTest, OnlyWhatAQuietFrameDefersByAMomentIsAFollowUp) {
    struct Deferrer : Component {
        Deferrer(const ScreenObject& host, FrameLoop& loop) : Component(host), loop(loop) {}
        void OnFrame() override {
            loop.After(10ms, [] {});
            loop.After(wait, [] {});
        }
        FrameLoop& loop;
        Duration wait = 300ms;
    };
    auto& deferrer = loop.Add<Deferrer>(scene.Root(), loop);
    loop.RunFrame(10ms);
    // Marks the short waits deferred by the last frame, which UntilDue then passes over.
    loop.MarkFollowUps();
    EXPECT_EQ(loop.UntilDue(), 300ms) << "a longer wait is waited for";

    deferrer.SetEnabled(false);
    loop.RunFrame(300ms);
    EXPECT_EQ(loop.UntilDue(), std::nullopt) << "the follow-ups ran";
    deferrer.SetEnabled(true);
    deferrer.wait = 15ms;
    loop.RunFrame(10ms);
    EXPECT_EQ(loop.UntilDue(), 10ms) << "a frame that changed something has no follow-ups";
    loop.MarkFollowUps();
    EXPECT_EQ(loop.UntilDue(), std::nullopt);

    loop.After(10ms, [] {});
    EXPECT_EQ(loop.UntilDue(), 10ms) << "what an event defers is waited for";
    loop.SetTimeScale(0.5F);
    // At half speed, 10 ms of loop time take 20 ms.
    EXPECT_EQ(loop.UntilDue(), 20ms);
    loop.SetTimeScale(0);
    EXPECT_EQ(loop.UntilDue(), std::nullopt);
}

}  // namespace
}  // namespace vorda
