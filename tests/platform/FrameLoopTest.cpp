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
    EXPECT_EQ(Frame(100ms), "1");
    EXPECT_EQ(Frame(10ms), "2");
}

}  // namespace
}  // namespace vorda
