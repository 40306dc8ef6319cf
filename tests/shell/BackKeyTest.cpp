#include "support/TestEditor.h"

namespace vorda {
namespace {

class BackKeyTest : public TestEditor {
protected:
    void PressBack() {
        GetStage().input.ReportBackKey();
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
    Wait(900ms);
    EXPECT_TRUE(Object("ed").IsOnScreen());
    Wait(100ms);
    EXPECT_FALSE(Object("ed").IsOnScreen());
    EXPECT_THAT(fakes.log.lines, testing::ElementsAre("Time 0", "Time 1"));
}

TEST_F(BackKeyTest, WithTheAidsOnePressArmsBothCarriers) {
    Launch({.screen = {}, .aids = true});
    PressBack();
    EXPECT_TRUE(Object("ed").IsOnScreen());
    EXPECT_TRUE(Object("BackPressed.ed").IsOnScreen());
    EXPECT_FALSE(fakes.quitter.hasQuit);
}

}  // namespace
}  // namespace vorda
