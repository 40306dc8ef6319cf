#include "qt/services/ReplaceFile.h"

#include <QDir>
#include <QSaveFile>

namespace vorda {

bool ReplaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // `commit` alone reports success after a short write.
    return QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

}  // namespace vorda
