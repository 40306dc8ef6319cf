#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "qt/services/ReplaceFile.h"
#include "shell/Settings.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

class LinksWindowTest : public TestWindow {
protected:
    void GoOnline() {
        // In Linux's routing table format, a row whose destination and mask are all zeroes is the
        // default route.
        ASSERT_TRUE(ReplaceFile(folders.routes + "/route",
                                "eth0 00000000 0102A8C0 0003 0 0 0 00000000 0 0 0\n"));
    }

    /// What the stand-in for `xdg-open` was given since the last call.
    static std::string TakeOpened() {
        QFile file(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/opened");
        // The opener is a separate process, so its file may come late. After 30 seconds without
        // one the result is "nothing", which then shows up in the failed comparison.
        const bool written = QTest::qWaitFor([&file] { return file.size() > 0; }, 30'000) &&
                             file.open(QIODevice::ReadOnly);
        const QByteArray arguments = written ? file.readAll() : "nothing";
        file.remove();
        return arguments.trimmed().toStdString();
    }
};

TEST_F(LinksWindowTest, LinksPromptsAndSharingReachTheDesktop) {
    GoOnline();
    Launch();
    Click("Links");
    Click("Mail");
    EXPECT_THAT(TakeOpened(),
                testing::EndsWith("&body=I%27m%20in%20love%20with%20Vorda.%20Thanks%21"));
    Click("Enjoying Vorda?");
    Click("Rate now");
    EXPECT_EQ(TakeOpened(), setting::kStoreRatingLink);
    Click("Follow us");
    Click("Follow");
    EXPECT_EQ(TakeOpened(), setting::kInstagramProfile);

    Click("Share");
    Click("Copy text");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Vorda http"));
    Click("Close");
    Click("Links");
    ClickAt({270, 1000});
    EXPECT_NE(Find("Start"), nullptr) << "a tap beside the panel closes it";
}

TEST_F(LinksWindowTest, ALinkThatTheDesktopCannotOpenSaysSo) {
    const QTemporaryDir bin;
    const QString opener = bin.filePath("xdg-open");
    ASSERT_TRUE(ReplaceFile(opener, "#!/bin/sh\nexit 3\n"));
    // Without the execute permission the script could not be started in place of the usual opener.
    ASSERT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front of the old path, so this script, which reports failure with status
    // 3, is found first.
    qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
    GoOnline();
    Launch();
    Click("Links");
    Click("Rate");
    const ScreenObject& dialog = *GetStage().scene.Find("openFailureDialog");
    const bool said = QTest::qWaitFor(
        [&] {
            Settle();
            return dialog.IsOnScreen();
        },
        30'000);
    // Restored before the assertion, which would otherwise leave the test early with the changed
    // path still set for later tests.
    qputenv("PATH", path);
    ASSERT_TRUE(said);
    Click("OK");
    EXPECT_NE(Find("Rate"), nullptr);
}

TEST_F(LinksWindowTest, NoShellReadsAnAddress) {
    // A shell would split this at the space, the semicolon and the ampersand, and run the echo. It
    // must arrive as one unchanged argument, with %2b not decoded either.
    const std::string address = "https://example.com/a b;$(echo c)&d='%2b'";
    Launch();
    App().services.addressOpener.Open(address);
    EXPECT_EQ(TakeOpened(), address);
}

TEST_F(LinksWindowTest, EscapeClosesWhatIsInFrontBeforeItIsTheBackKey) {
    // The pointer rests on the same spot for both pictures of the start view, since the window
    // may redraw the hover of whatever lies under it at any moment.
    const auto rested = [this] {
        QTest::mouseMove(&Window(), {4, 4});
        Settle();
        return Screenshot();
    };
    Launch();
    const QImage startView = rested();
    Click("Links");
    Click("Facebook");
    EXPECT_NE(Find("OK"), nullptr) << "there is no route";
    // The first Escape closes the dialog and leaves the panel open, the second closes the panel,
    // and only the third counts as the back key.
    Press(Qt::Key_Escape);
    EXPECT_NE(Find("Facebook"), nullptr);
    Press(Qt::Key_Escape);
    EXPECT_EQ(rested(), startView);
    Press(Qt::Key_Escape);
    EXPECT_NE(Screenshot(), startView) << "the exit hint";
    Wait(2s);
    EXPECT_EQ(Screenshot(), startView);
}

TEST_F(LinksWindowTest, TheAidsDrawTheFrameTimeInTheCorner) {
    const QRect corner(0, 0, 200, 32);
    Launch();
    const QImage plain = Screenshot().copy(corner);
    Launch({.screen = {}, .aids = true});
    const QImage early = Screenshot().copy(corner);
    EXPECT_NE(early, plain);
    // The corner must change again after a second, so a fixed drawing would not pass.
    Wait(1s);
    EXPECT_NE(Screenshot().copy(corner), early);
}

}  // namespace
}  // namespace vorda
