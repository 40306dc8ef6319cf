#include "qt/services/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorda {
namespace {

/// Closes the descriptor however the reading ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool IsRegular(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

/// Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
Descriptor OpenRegular(const QString& path) {
    Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    return Descriptor(file.Get() >= 0 && IsRegular(file.Get()) ? file.Release() : -1);
}

/// Fills `bytes` from its start as far as the file goes; its new size, or -1 on an error.
qsizetype Fill(int fd, QByteArray& bytes) {
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    bytes.truncate(filled);
    return filled;
}

}  // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qsizetype limit) {
    const Descriptor file = OpenRegular(path);
    QByteArray bytes(limit, Qt::Uninitialized);
    if (file.Get() < 0 || Fill(file.Get(), bytes) < 0) {
        return std::nullopt;
    }
    return bytes;
}

bool ReadRegularLines(const QString& path, const LineLimits& limits,
                      const std::function<void(QByteArrayView)>& take) {
    constexpr qsizetype kChunk = 64 * 1024;
    const Descriptor file = OpenRegular(path);
    if (file.Get() < 0) {
        return false;
    }
    QByteArray line;
    bool overlong = false;
    QByteArray chunk;
    for (qsizetype read = 0; read < limits.file;) {
        chunk.resize(std::min(kChunk, limits.file - read));
        if (Fill(file.Get(), chunk) < 0) {
            return false;
        }
        if (chunk.isEmpty()) {
            // The last line, though nothing ends it.
            if (!overlong && !line.isEmpty()) {
                take(line);
            }
            return true;
        }
        read += chunk.size();
        for (qsizetype start = 0; start < chunk.size();) {
            const qsizetype end = chunk.indexOf('\n', start);
            const qsizetype stop = end < 0 ? chunk.size() : end;
            overlong = overlong || line.size() + (stop - start) > limits.line;
            if (!overlong) {
                line.append(chunk.constData() + start, stop - start);
            }
            if (end < 0) {
                break;
            }
            if (!overlong) {
                take(line);
            }
            line.clear();
            overlong = false;
            start = end + 1;
        }
    }
    // Whatever follows the limit is not read, and the line it cuts is passed over.
    return true;
}

bool IsMissingOrRegular(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        // A file in place of a folder on the way also means that there is none.
        return errno == ENOENT || errno == ENOTDIR;
    }
    return S_ISREG(status.st_mode);
}

}  // namespace vorda
