/*
 * Puts the window under random use and under a full design. The first test makes seeded runs, each
 * with its own services, editor and window, and names the seed if one fails. The second fills the
 * slots by clicks and checks that further additions leave the saved picture unchanged.
 */
#include <QTest>

#include "support/Monkey.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

using WindowAbuseTest = TestWindow;

TEST_F(WindowAbuseTest, TheWindowAndThePaintersFollowRandomUse) {
    constexpr int kActionsInARun = 1500;
    const EditorOptions options{.screen = {{270, 585}}, .aids = true};
    const int actions = Monkey::Actions(kActionsInARun);
    for (int seed = 0; seed * kActionsInARun < actions; ++seed) {
        SCOPED_TRACE(Numbered("seed ", seed));
        FakeServices fakes;
        WindowEngine engine;
        FontLibrary fonts(folders.fonts, fakes.log);
        Editor editor(fakes.All(), options);
        EditorWindow window(engine, editor, fonts, {270, 585});
        window.show();

        const auto runFrame = [&window] {
            window.RunFrame(10ms);
            // Sending this event draws at once instead of when Qt gets round to it. Deferred
            // deletes are sent by type, as processEvents does not deliver them outside a running
            // event loop.
            QEvent drawNow(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window, &drawNow);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        const auto clickAnywhere = [&](unsigned luck) {
            PlayOutside(fakes, luck);
            // One number gives both coordinates: 1000 gives x = 1 + 193 = 194 and y = 3.
            const QPoint point(static_cast<int>(1 + luck % 269),
                               static_cast<int>(luck / 269 % 585));
            QTest::mouseClick(&window, Qt::LeftButton, {}, point);
        };
        Monkey monkey(editor, {runFrame, clickAnywhere}, seed);
        ASSERT_NO_THROW(monkey.Run(std::min(actions, kActionsInARun)));
    }
}

TEST_F(WindowAbuseTest, AFullDesignRefusesMoreLayersAndStaysAsItIs) {
    Launch({}, {270, 585});
    Click("Start");
    for (int number = 1; number <= kSlotCount; ++number) {
        const bool text = number % 10 == 0;
        Click("Add");
        Click(text ? "Add text" : "Add sticker");
        if (text) {
            TypeText(QString::number(number));
        }
        Click(text ? QString("Done") : QString("Shape %1").arg(2 + number % 10));
        Click("Close");
    }
    ASSERT_EQ(GetStage().slots.InDrawingOrder().size(), kSlotCount);
    const QImage full = Save();

    Click("Add");
    for (const char* add : {"Add text", "Add sticker", "Add picture"}) {
        // The menu is still there after each OK, so one click on Add serves the three refusals.
        Click(add);
        Click("OK");
    }
    EXPECT_TRUE(Save() == full);
}

}  // namespace
}  // namespace vorda
