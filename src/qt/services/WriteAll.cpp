#include "qt/services/WriteAll.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace vorda {

std::optional<std::string> WriteAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    const char* const end = next + bytes.size();
    // A write that stops part-way sets no error; only the next one, which gets no byte through,
    // says why.
    while (next < end) {
        const ssize_t written = ::write(fd, next, end - next);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? std::strerror(errno) : "no byte could be written";
        }
        next += written;
    }
    return std::nullopt;
}

}  // namespace vorda
