#include "qt/services/ReplaceFile.h"

#include <QDir>
#include <QSaveFile>

#include "qt/services/RegularFile.h"

namespace vorda {

bool ReplaceFile(const QString& path, const QByteArray& bytes) {
    // The new file takes the place of what a link leads to, and a node of /dev is no place for it.
    if (!IsMissingOrRegular(path)) {
        return false;
    }
    QSaveFile file(path);
    // `commit` alone reports success after a short write.
    return QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

}  // namespace vorda
