/*
 * Checks that a key pressed while the frame clock rests wakes it, and that the very next frame
 * already carries out the key's action.
 */
#include <QTest>

#include "support/TestWindow.h"

namespace vorda {
namespace {

struct FrameClockTest : TestWindow {
    const FrameClock& Clock() { return Window().Clock(); }
    bool Armed() { return GetStage().scene.Find("ed")->IsOnScreen(); }
};

TEST_F(FrameClockTest, TheFirstKeyAfterARestIsAnsweredInTheNextFrame) {
    OpenWorkspace();
    Window().StartClock();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Clock().IsResting(); }, 20'000));
    EXPECT_GT(Clock().UntilNextFrame(), 10ms);
    // Read before the key is sent, so the loop below ends at the first frame that runs after it.
    const int frames = Clock().FramesRun();

    QTest::keyClick(&Window(), Qt::Key_Escape);
    EXPECT_FALSE(Clock().IsResting());
    EXPECT_LE(Clock().UntilNextFrame(), 10ms);
    // Each pass runs the frame timer at most once.
    for (const QDeadlineTimer deadline(20'000); Clock().FramesRun() == frames;) {
        ASSERT_FALSE(deadline.hasExpired());
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(Armed()) << "in the bare workspace Escape is the back key";
}

}  // namespace
}  // namespace vorda
