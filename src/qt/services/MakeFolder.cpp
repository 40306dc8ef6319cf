/*
 * Tries the folder itself first, and turns to its parents only when one is missing, making them
 * from the outermost inwards. A folder that is already there counts as made, even if another
 * program made it meanwhile.
 */
#include "qt/services/MakeFolder.h"

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace vorda {
namespace {

std::optional<std::string> Make(const QByteArray& path) {
    constexpr mode_t kAnyoneTheUmaskAllows = 0777;
    if (::mkdir(path.constData(), kAnyoneTheUmaskAllows) == 0) {
        return std::nullopt;
    }
    int error = errno;
    // With only /a there, /a/b/c fails with ENOENT, the recursion makes /a/b, and /a/b/c is tried
    // again. A slash at 0 leaves only the root above, which ends the recursion.
    if (const auto slash = path.lastIndexOf('/'); error == ENOENT && slash > 0) {
        if (auto cause = Make(path.left(slash))) {
            return cause;
        }
        if (::mkdir(path.constData(), kAnyoneTheUmaskAllows) == 0) {
            return std::nullopt;
        }
        error = errno;
    }
    if (error == EEXIST) {
        struct stat status {};
        if (::stat(path.constData(), &status) == 0) {
            if (S_ISDIR(status.st_mode)) {
                return std::nullopt;
            }
            error = ENOTDIR;
        }
        // Else a link that leads nowhere, which does exist.
    }
    return std::strerror(error);
}

}  // namespace

std::optional<Failure> MakeFolder(const QString& path) {
    // Cleaned, so that cutting at the last slash gives the parent.
    if (const auto cause = Make(QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath())))) {
        return Failure{"the folder " + path.toStdString() + " could not be made (" + *cause + ')'};
    }
    return std::nullopt;
}

}  // namespace vorda
