/*
 * Makes saving fail at each of its stages and checks that the design and the files already there
 * survive. The failures are real where the system can produce them: a file in a folder's place,
 * folders under /proc, a size limit, a path that is too long. For the sync and for the naming of
 * the file, functions here replace those of the C library and are steered by two globals.
 * ExpectSaveToFailCleanly does a failing save through the window, and other tests call the album,
 * preference and reminder classes directly.
 */
#include <cerrno>
#include <climits>

#include <QDir>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "qt/services/WriteAll.h"
#include "support/TestWindow.h"

namespace {
// Stays in force until it is set back, so a test that sets it must clear it before a save that
// should work.
bool syncFails = false;
/// A name that another program takes just before the album's next link.
std::string nameTakenFirst;
}  // namespace

/// Takes the C library's place, since nothing else makes a healthy disk fail at this call.
extern "C" int fsync(int fd) {
    if (syncFails) {
        errno = EIO;
        return -1;
    }
    // Goes to the kernel directly, because a call to fsync would come back to this function.
    return static_cast<int>(syscall(SYS_fsync, fd));
}

/// Takes the C library's place, since nothing else gets between the album's look for a free
/// name and its naming of the file.
extern "C" int linkat(int fromfd, const char* from, int tofd, const char* to, int flags) {
    // The whole path is compared, so the global must be spelled exactly as the album passes it.
    if (!nameTakenFirst.empty() && nameTakenFirst == to) {
        QFile intruder(to);
        intruder.open(QIODevice::WriteOnly);
        // Cleared so that it happens once, and so that the test can tell that this point was
        // reached. The real call below then finds the name taken, and linkat does not replace an
        // existing file.
        nameTakenFirst.clear();
    }
    return static_cast<int>(syscall(SYS_linkat, fromfd, from, tofd, to, flags));
}

namespace vorda {
namespace {

/// Lets no file grow beyond a few bytes, as on a full disk. Unlike permissions, it binds root too.
auto FullDisk() {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. A process without privileges could not raise the hard one
    // again.
    const rlimit tight{64, before.rlim_max};
    // A write beyond the limit fails with EFBIG where SIGXFSZ is ignored or handled. By default
    // that signal ends the process.
    setrlimit(RLIMIT_FSIZE, &tight);
    // The guard puts the old limit back when it is destroyed, so the caller has to keep it in a
    // variable for as long as the disk should be full.
    return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Makes the parent folders first, since opening a file does not create them. The assertion
    // leaves only this function.
    ASSERT_TRUE(QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct FileFailureTest : TestWindow {
    void OpenDesign() {
        OpenWorkspace();
        PlaceLayerOn(GetStage(), LayerKind::Graphic).igraph.SetPicture(StickerPicture{5});
    }

    void ExpectSaveToFailCleanly() {
        const QStringList before = AlbumFiles();
        // The revision would differ afterwards if the failed save had altered the layers.
        const std::uint64_t design = GetStage().ui.layers.Revision();
        Click("Save");
        Click("PNG");
        Wait(200ms);
        Click("OK");
        EXPECT_EQ(AlbumFiles(), before);
        EXPECT_EQ(GetStage().ui.layers.Revision(), design);
        EXPECT_NE(Find("Layer 1"), nullptr);
    }
};

TEST_F(FileFailureTest, TheAlbumCannotBeMade) {
    WriteFile(folders.pictures + "/Vorda", "a file in the folder's place");
    OpenDesign();
    ExpectSaveToFailCleanly();
}

TEST_F(FileFailureTest, AFolderThatCannotBeMadeSaysWhy) {
    struct Row {
        const char* what;
        // Puts the obstacle where the album's folder should go, and tells whether that worked.
        std::function<bool(const QString& place)> make;
        const char* cause;
    };
    // The dangling link looks like a missing folder to a check that follows it, yet its name is in
    // use, so making the folder fails with "File exists".
    const Row rows[] = {
        {"a file", [](const QString& place) { return QFile(place).open(QIODevice::WriteOnly); },
         "(Not a directory)"},
        {"a link that leads nowhere",
         [](const QString& place) { return QFile::link(place + ".gone", place); }, "(File exists)"},
    };
    Image image({2, 2});
    std::ranges::fill(image.Pixels(), 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString place = home.filePath(row.what) + "/Vorda";
        ASSERT_TRUE(QDir().mkpath(home.filePath(row.what)) && row.make(place));

        const auto saved = FolderAlbum(home.filePath(row.what)).Save(image, "Vorda", "Vorda_1.png");
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.Reason(),
                  "the folder " + place.toStdString() + " could not be made " + row.cause);
        FakeLog log;
        EXPECT_FALSE(IniPreferenceFile(place + "/Vorda.conf", log).Save({{"AppStarts", "1"}}));
        {
            // The inner block ends the notifications before the log is read, and while the log
            // they refer to still exists.
            DesktopNotifications notifications(place + "/reminders", log);
            NotificationChannel channel;
            channel.id = "channel";
            notifications.RegisterChannel(channel);
            Notification reminder;
            // Two days ahead, so the reminder is not yet due.
            reminder.fireTime = SystemClock().Now() + std::chrono::hours(48);
            notifications.Schedule(reminder, channel.id);
        }
        for (const std::string& line : log.lines) {
            EXPECT_THAT(line, testing::HasSubstr(" could not be made "));
            EXPECT_THAT(line, testing::HasSubstr(row.cause));
        }
        // The failed preference save and the two calls on the notifications add up to two lines,
        // not three.
        EXPECT_EQ(log.lines.size(), 2);
    }
}

TEST_F(FileFailureTest, TheFileCannotBeCreated) {
    ASSERT_TRUE(QDir().mkpath(folders.pictures));
    // The album folder is a link to a folder that exists but takes no new files, even from root.
    // Making the folder thus succeeds, and creating the file is the step that fails.
    ASSERT_TRUE(QFile::link("/proc/sys/vm", folders.pictures + "/Vorda"));
    OpenDesign();
    ExpectSaveToFailCleanly();
}

TEST_F(FileFailureTest, TheFileCannotBeWrittenOrSyncedAndAnEarlierOneSurvives) {
    OpenDesign();
    const QImage earlier = Save();
    {
        // The block limits the full disk to this one save, so that the next failure comes from the
        // sync alone.
        const auto fullDisk = FullDisk();
        ExpectSaveToFailCleanly();
    }
    syncFails = true;
    ExpectSaveToFailCleanly();
    syncFails = false;
    // Reading the file back may give another pixel format, so it is converted before the
    // comparison.
    EXPECT_TRUE(QImage(AlbumFiles().front()).convertToFormat(earlier.format()) == earlier);
    EXPECT_TRUE(Save() == earlier);
}

TEST_F(FileFailureTest, TheFileCannotBeNamed) {
    // A path with room for the unfinished file's short name, and none for the picture's.
    constexpr int kLength = PATH_MAX - 30;
    // A slash goes in at each multiple of 200 characters, because one part of a path may have no
    // more than 255. With a PATH_MAX of 4096 the folder is 4066 long. "/Vorda/" and an unfinished
    // name of 18 characters make 4091, which still fits, and 22 characters are the most a name can
    // have there.
    while (folders.pictures.size() < kLength) {
        folders.pictures += folders.pictures.size() % 200 == 0 ? "/x" : "x";
    }
    OpenDesign();
    ExpectSaveToFailCleanly();
    EXPECT_TRUE(QDir(folders.pictures + "/Vorda").exists()) << "the earlier steps worked";
}

TEST_F(FileFailureTest, ANameInUseGetsANumber) {
    FolderAlbum album(folders.pictures);
    Image image({2, 2});
    std::ranges::fill(image.Pixels(), 0);
    // The number goes before the suffix and starts at 2, since the plain name counts as the first.
    for (const char* expected : {"Vorda_1.jpeg", "Vorda_1_2.jpeg", "Vorda_1_3.jpeg"}) {
        EXPECT_EQ(*album.Save(image, "Vorda", "Vorda_1.jpeg"), expected);
    }
    EXPECT_EQ(AlbumFiles().size(), 3);
}

TEST_F(FileFailureTest, ANameTakenJustBeforeTheNamingGivesWayToTheNext) {
    FolderAlbum album(folders.pictures);
    Image image({2, 2});
    std::ranges::fill(image.Pixels(), 0);
    const QString album1 = folders.pictures + "/Vorda/Vorda_1.jpeg";
    nameTakenFirst = album1.toStdString();
    const auto saved = album.Save(image, "Vorda", "Vorda_1.jpeg");
    // Still set, the name would mean that linkat was never called with this path, and the rest
    // would prove nothing.
    ASSERT_TRUE(nameTakenFirst.empty()) << "the album named the file by other means";
    ASSERT_TRUE(saved) << saved.Reason();
    EXPECT_EQ(*saved, "Vorda_1_2.jpeg");
    // The intruder's file was created empty, so a size above zero would mean that the album had
    // written over it.
    EXPECT_EQ(QFileInfo(album1).size(), 0) << "the other program's file is kept";
    EXPECT_FALSE(QImage(folders.pictures + "/Vorda/Vorda_1_2.jpeg").isNull());
}

TEST_F(FileFailureTest, AWriteThatStopsPartWayNamesTheCause) {
    FolderAlbum album(folders.pictures);
    Image image({64, 64});
    std::ranges::fill(image.Pixels(), 0xFF336699);
    {
        // 64 bytes are too few even for a picture of one colour: a PNG's signature, header and end
        // take 45 before the pixel data and its frame of 12.
        const auto fullDisk = FullDisk();
        const auto saved = album.Save(image, "Vorda", "Vorda_1.png");
        ASSERT_FALSE(saved);
        EXPECT_THAT(saved.Reason(), testing::HasSubstr("(File too large)"));
    }
    // This device can be opened, but a write to it fails for lack of space. WriteAll works on the
    // bare handle and returns the cause as text.
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_EQ(WriteAll(full.handle(), "bytes"), "No space left on device");
}

TEST_F(FileFailureTest, ASaveRemovesOnlyTheUnfinishedFilesThatNothingWrites) {
    const QDir folder(folders.pictures + "/Vorda");
    ASSERT_TRUE(folder.mkpath("."));
    const auto make = [&folder](const QString& name, bool old) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("part of a picture");
        // Written out before the time is set, since a later write would renew the modification
        // time.
        file.flush();
        if (old) {
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime);
        }
    };
    // Of all these entries just this one is to go: it is old, unlocked, a plain file, and named
    // with a dot, six letters and the suffix. The others each miss one point: one is locked, one
    // is new, one has seven letters, one has an "x" in front and one a further suffix.
    make(".AbCdEf.unfinished", true);
    make(".GhIjKl.unfinished", true);
    make(".MnOpQr.unfinished", false);
    make(".notours.unfinished", true);
    make("x.StUvWx.unfinished", true);
    make(".StUvWx.unfinished.png", true);
    // A link and a folder also bear fitting names, and both have to stay.
    ASSERT_TRUE(
        QFile::link(folder.filePath(".GhIjKl.unfinished"), folder.filePath(".YzAbCd.unfinished")));
    ASSERT_TRUE(folder.mkdir(".EfGhIj.unfinished"));
    // Another program is still writing this one.
    QFile written(folder.filePath(".GhIjKl.unfinished"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The lock belongs to this opening of the file, so it holds against another opening even
    // within the same process. It lasts until `written` is closed at the end of the test.
    ASSERT_EQ(flock(written.handle(), LOCK_EX), 0);

    const QStringList before =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    Image image({2, 2});
    std::ranges::fill(image.Pixels(), 0);
    ASSERT_TRUE(FolderAlbum(folders.pictures).Save(image, "Vorda", "Vorda_1.png"));
    QStringList expected = before;
    expected.removeOne(".AbCdEf.unfinished");
    expected.append("Vorda_1.png");
    // The appended name has to move to its place, because the listing below is sorted by name.
    expected.sort();
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

TEST_F(FileFailureTest, PreferencesComeBackExactlyAndSurviveAFullDisk) {
    // The values hold what a file of lines and keys could trip over: an equals sign, line ends,
    // brackets, a percent sign, characters beyond ASCII and an empty text.
    const PreferenceTexts texts{{"AppStarts", "3"}, {"Text", "a=b\n[c] 100% é😀\r"}, {"None", ""}};
    FakeLog log;
    IniPreferenceFile file(folders.configuration + "/Vorda.conf", log);
    ASSERT_TRUE(file.Save(texts));
    {
        const auto fullDisk = FullDisk();
        // 500 characters cannot fit within the limit of 64 bytes. The load below must then give
        // the earlier texts in full.
        EXPECT_FALSE(file.Save({{"Text", std::string(500, 'x')}}));
    }
    EXPECT_EQ(file.Load([](std::string_view /*stored*/) { return true; }), texts);
}

TEST_F(FileFailureTest, StartsOnADamagedStoreAndKeepsWhatCanBeRead) {
    using namespace Qt::StringLiterals;
    // Written before the design is opened, so that the application finds it on starting. The byte
    // array literal keeps its length, whereas a plain C string would end at the first zero byte.
    // The intact FontSelect line among the damaged ones has to be read.
    WriteFile(folders.configuration + "/Vorda.conf",
              "\xFF\x00=%\n==\nSetupMode=%ZZ\nFontSelect=7\n[[[\nAppStarts=\x00\x01"_ba);
    OpenDesign();
    EXPECT_EQ(GetStage().prefs.Get(key::FontSelect), 7);
    EXPECT_EQ(Save().size(), QSize(1080, 1080));
}

TEST_F(FileFailureTest, StartsWithAHomeThatTakesNoFile) {
    // Neither folder can be made under /proc. Both paths are set before the application starts
    // with them.
    folders.configuration = "/proc/sys/vm/configuration";
    folders.pictures = "/proc/sys/vm/pictures";
    OpenDesign();
    Wait(1s);
    ExpectSaveToFailCleanly();
}

}  // namespace
}  // namespace vorda
