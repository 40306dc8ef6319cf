#include "qt/services/UnfinishedFiles.h"

#include <cerrno>
#include <chrono>

#include <QFile>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorda {
namespace {

constexpr const char* kSuffix = ".unfinished";
/// A lock can be missing for a moment: between the making of the file and its locking, and on
/// file systems that know no locks.
constexpr auto kQuietTime = std::chrono::minutes(1);

bool IsOurs(const QString& name) {
    static const QRegularExpression ours(QString(R"(^\.[A-Za-z0-9]{6}\%1$)").arg(kSuffix));
    return ours.match(name).hasMatch();
}

bool IsRecent(const struct stat& status) {
    const auto changed = std::chrono::seconds(status.st_mtim.tv_sec);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return now - changed < kQuietTime;
}

/// No program holds it and none has touched it lately.
bool IsAbandoned(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    const bool abandoned = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                           !IsRecent(status) &&
                           (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
    ::close(fd);
    return abandoned;
}

}  // namespace

QString UnfinishedFileTemplate(const QDir& folder) {
    return folder.filePath(QString(".XXXXXX") + kSuffix);
}

void HoldUnfinished(int fd) {
    // Where locks are unknown, the quiet time alone keeps the file.
    flock(fd, LOCK_EX | LOCK_NB);
}

void RemoveLeftovers(const QDir& folder) {
    const auto entries = folder.entryInfoList({QString(".*") + kSuffix},
                                              QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (IsOurs(entry.fileName()) && IsAbandoned(entry.filePath())) {
            QFile::remove(entry.filePath());
        }
    }
}

}  // namespace vorda
