/*
 * Runs XdgOpener against a shell script named xdg-open, or against none, and checks what
 * TakeFailure and the log report. The opener finds the script through PATH, so the fixture
 * replaces that variable for the whole process and puts it back afterwards.
 */
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

#include "qt/services/ReplaceFile.h"
#include "qt/services/XdgOpener.h"
#include "support/FakeServices.h"

namespace vorda {
namespace {

/// The openers run with a PATH that holds only a folder of this test's own.
class XdgOpenerTest : public testing::Test {
protected:
    XdgOpenerTest() : path_(qgetenv("PATH")) { qputenv("PATH", folder.path().toLocal8Bit()); }
    ~XdgOpenerTest() override { qputenv("PATH", path_); }

    /// Puts an `xdg-open` with that body into the folder.
    void Install(const QByteArray& body) {
        const QString file = folder.filePath("xdg-open");
        ASSERT_TRUE(ReplaceFile(file, "#!/bin/sh\n" + body + "\n"));
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ExeOwner));
    }

    bool FailsWithin(XdgOpener& opener, int milliseconds) {
        // qWaitFor keeps the event loop running while it polls. TakeFailure clears what it
        // reports, so a true result here uses the failure up.
        return QTest::qWaitFor([&opener] { return opener.TakeFailure(); }, milliseconds);
    }

    QTemporaryDir folder;
    FakeLog log;

private:
    QByteArray path_;
};

TEST_F(XdgOpenerTest, AnAddressThatNoApplicationTakesIsReportedOnceAndLogged) {
    Install(R"(case $1 in good) exit 0 ;; *) exit 3 ;; esac)");
    XdgOpener opener(log);
    opener.Open("good");
    opener.Open("https://example.com/a b");
    EXPECT_TRUE(FailsWithin(opener, 30'000));
    // Leaves time for a second report, for instance from the address that succeeded, before
    // checking that there is none.
    QTest::qWait(100);
    EXPECT_FALSE(opener.TakeFailure());
    EXPECT_THAT(log.lines,
                testing::ElementsAre("xdg-open could not open https://example.com/a b (status 3)"));
}

TEST_F(XdgOpenerTest, AMissingOpenerIsAFailure) {
    XdgOpener opener(log);
    // Nothing was installed, so the folder in PATH has no xdg-open to start.
    opener.Open("mailto:a@example.com");
    EXPECT_TRUE(FailsWithin(opener, 30'000));
    EXPECT_THAT(log.lines, testing::ElementsAre("xdg-open could not be started for "
                                                "mailto:a@example.com"));
}

TEST_F(XdgOpenerTest, AnOpenerStillWaitingForItsApplicationIsEndedAtOnceAndReportsNothing) {
    // With exec the sleep takes the shell's place, so no child is left behind when the process is
    // ended. It needs its full path, as PATH holds just the test's folder.
    Install("exec /bin/sleep 60");
    QElapsedTimer clock;
    clock.start();
    {
        XdgOpener opener(log);
        opener.Open("https://example.com");
        EXPECT_FALSE(FailsWithin(opener, 300));
    }
    // The opener was destroyed at the closing brace. Had it waited for the sleep, 60 seconds would
    // have passed.
    EXPECT_LT(clock.elapsed(), 30'000);
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace vorda
