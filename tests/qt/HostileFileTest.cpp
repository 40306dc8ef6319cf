/*
 * Puts FIFOs, devices, links, a folder and outsized or malformed files where reminders,
 * preferences and folder settings are read, and checks that reading ends and that special files
 * stay what they were. Each test works in a temporary folder that its fixture owns. Reminders are
 * loaded in a forked child, so a read that never ends costs that child and not the whole test run.
 */
#include <csignal>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/KnownKeys.h"
#include "qt/services/DesktopServices.h"
#include "qt/services/IniPreferenceFile.h"
#include "qt/services/notifications/NotificationFolder.h"
#include "support/FakeServices.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct HostileFileTest : testing::Test {
    QString PathOf(const QString& name) const { return QDir(home.path()).filePath(name); }

    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // here does.
    QString MakeFifo(const QString& name) const {
        EXPECT_EQ(mkfifo(QFile::encodeName(PathOf(name)).constData(), 0600), 0);
        return PathOf(name);
    }

    /// A node like /dev/null, made where no other program uses it. Only root may make one.
    std::optional<QString> MakeNullDevice(const QString& name) const {
        // Major 1, minor 3 is the null device on Linux. A failure is no test failure: the caller
        // leaves the case out.
        if (mknod(QFile::encodeName(PathOf(name)).constData(), S_IFCHR | 0600, makedev(1, 3)) !=
            0) {
            return std::nullopt;
        }
        return PathOf(name);
    }

    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(QFileInfo(file).dir().mkpath(".") && file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray Reminder(const QString& title) {
        return QJsonDocument(QJsonObject{{"title", title},
                                         {"text", "t"},
                                         {"icon", "icon_0"},
                                         {"due", "2026-01-01T00:00:00.000"}})
            .toJson();
    }

    QTemporaryDir home;
};

/// The titles of the reminders that the folder gives, loaded by a child process that a signal
/// ends if it is still at it after a few seconds.
std::vector<std::string> TitlesLoadedPromptly(const QString& folder) {
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    if (child == 0) {
        // SIGALRM's default action ends the process, so WIFEXITED is false in the parent and the
        // expectation there fails.
        alarm(5);
        std::string titles;
        for (const PendingNotification& pending : NotificationFolder(folder).Load()) {
            titles += pending.content.title + '\n';
        }
        const bool written =
            ::write(pipe[1], titles.data(), titles.size()) == static_cast<ssize_t>(titles.size());
        // _exit skips the exit handlers and the buffered output that the child inherited from the
        // test run.
        _exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    QFile answer;
    EXPECT_TRUE(answer.open(pipe[0], QIODevice::ReadOnly, QFile::AutoCloseHandle));
    // readAll ends once no write end is open, which is why the parent has closed its own copy
    // first.
    const QByteArray titles = answer.readAll();
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the reading did not end: status " << status;
    std::vector<std::string> all;
    // "plain\nlinked\n" splits into "plain", "linked" and an empty piece, which is dropped.
    for (const QByteArray& title : titles.split('\n')) {
        if (!title.isEmpty()) {
            all.push_back(title.toStdString());
        }
    }
    return all;
}

TEST_F(HostileFileTest, RemindersAreReadOnlyFromRegularFilesAndOnlyUpToWhatOneHolds) {
    Write("reminders/plain.json", Reminder("plain"));
    Write("elsewhere/linked", Reminder("linked"));
    // A link is no reason for refusal: this one leads to a regular file, and its title is expected
    // below.
    ASSERT_TRUE(QFile::link(PathOf("elsewhere/linked"), PathOf("reminders/linked.json")));
    ASSERT_TRUE(QFile::link(MakeFifo("fifo"), PathOf("reminders/fifo.json")));
    // This device never reports an end, so reading it to the end would not finish.
    ASSERT_TRUE(QFile::link("/dev/zero", PathOf("reminders/zero.json")));
    ASSERT_TRUE(QFile::link(PathOf("reminders"), PathOf("reminders/folder.json")));
    // Valid JSON, but far beyond any reminder.
    Write("reminders/huge.json", Reminder(QString(1 << 20, 'h')));
    EXPECT_THAT(TitlesLoadedPromptly(PathOf("reminders")), UnorderedElementsAre("plain", "linked"));
}

TEST_F(HostileFileTest, PreferencesNeverReplaceWhatIsNoRegularFile) {
    std::vector<QString> nodes{MakeFifo("fifo")};
    // Where the device cannot be made, the FIFO alone is tested.
    if (const auto device = MakeNullDevice("null")) {
        nodes.push_back(*device);
    }
    for (const QString& node : nodes) {
        SCOPED_TRACE(node.toStdString());
        const QString conf = PathOf("configuration/Vorda.conf");
        // Removes the link of the round before, not the node it leads to; QFile::link fails if the
        // name is taken.
        QFile::remove(conf);
        ASSERT_TRUE(QDir().mkpath(PathOf("configuration")) && QFile::link(node, conf));
        FakeLog log;
        IniPreferenceFile file(conf, log);
        EXPECT_THAT(file.Load(key::IsKnown), IsEmpty());
        EXPECT_FALSE(file.Save({{"AppStarts", "1"}}));
        EXPECT_FALSE(file.Save({{"AppStarts", "2"}}));
        // Renaming a new file over the path would destroy the link, and replacing the link's
        // target would make the node a regular file. The checks here rule out both.
        EXPECT_TRUE(QFileInfo(conf).isSymLink());
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(node).constData(), &status), 0);
        EXPECT_FALSE(S_ISREG(status.st_mode));
        // One load and two failed saves together may log only one line.
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("preferences are not kept")));
    }
}

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    // Only the pointer to the name is kept, so the name must outlive the object. The old value is
    // read before the body overwrites it.
    Setting(const char* name, const QByteArray& value) : name_(name), before_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~Setting() { qputenv(name_, before_); }

private:
    const char* name_;
    QByteArray before_;
};

TEST_F(HostileFileTest, APicturesFolderThatCannotBeIsReplacedByTheDefault) {
    using namespace Qt::StringLiterals;
    // Both variables point into the temporary folder, so the user's own settings play no part and
    // $HOME/Art has a known result.
    const Setting homeSetting("HOME", QFile::encodeName(home.path()));
    const Setting configuration("XDG_CONFIG_HOME", QFile::encodeName(PathOf("configuration")));
    const QString defaultFolder = PathOf("Pictures");
    // Only the first value gives an absolute path that can exist. The last needs the _ba literal,
    // which carries its length: a plain C string would end at the zero byte.
    const std::pair<QByteArray, QString> cases[] = {
        {R"(XDG_PICTURES_DIR="$HOME/Art")", PathOf("Art")},
        {R"(XDG_PICTURES_DIR="Art")", defaultFolder},
        {R"(XDG_PICTURES_DIR="")", defaultFolder},
        {"XDG_PICTURES_DIR=\"$HOME/A\0rt\""_ba, defaultFolder},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line.toStdString());
        // Opening for writing empties the file, so each case is read without the line of the case
        // before.
        Write("configuration/user-dirs.dirs", line + '\n');
        EXPECT_EQ(Folders::Standard().pictures, expected);
    }
}

}  // namespace
}  // namespace vorda
