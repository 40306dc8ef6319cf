#include "qt/services/ReplaceFile.h"

#include <QDir>
#include <QSaveFile>

#include "qt/services/MakeFolder.h"
#include "qt/services/RegularFile.h"

namespace vorda {

Result<std::monostate> ReplaceFile(const QString& path, const QByteArray& bytes) {
    // The new file takes the place of what a link leads to, and a node of /dev is no place for it.
    if (!IsMissingOrRegular(path)) {
        return Failure{path.toStdString() + " is no regular file"};
    }
    if (auto failure = MakeFolder(QFileInfo(path).path())) {
        return *std::move(failure);
    }
    QSaveFile file(path);
    // `commit` alone reports success after a short write.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        return Failure{path.toStdString() + " could not be written (" +
                       file.errorString().toStdString() + ')'};
    }
    return std::monostate();
}

}  // namespace vorda
