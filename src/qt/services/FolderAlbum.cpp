#include "qt/services/FolderAlbum.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QTemporaryFile>
#include <unistd.h>

#include "qt/Conversions.h"
#include "qt/services/MakeFolder.h"
#include "qt/services/UnfinishedFiles.h"
#include "qt/services/WriteAll.h"

namespace vorda {
namespace {

/// For PNG this only trades size for time: several times faster for a fifth more bytes.
constexpr int kPngQuality = 80;
constexpr int kJpegQuality = 100;

QImage OnWhite(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

bool IsTaken(const QFileInfo& path) {
    return path.exists() || path.isSymLink();
}

Failure CouldNotWrite(const QDir& folder, const QString& cause) {
    return {QString("%1 could not be written to (%2)").arg(folder.path(), cause).toStdString()};
}

Result<QByteArray> Encode(const Image& image, bool jpeg) {
    const bool opaque =
        std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return qAlpha(pixel) == 255; });
    QImage view = ViewOf(image, opaque ? QImage::Format_RGB32 : kPixelFormat);
    if (jpeg && !opaque) {
        view = OnWhite(view);
    }
    QBuffer buffer;
    if (!view.save(&buffer, jpeg ? "JPEG" : "PNG", jpeg ? kJpegQuality : kPngQuality)) {
        return Failure{"it could not be encoded"};
    }
    return buffer.data();
}

QString FreePath(const QDir& folder, const QFileInfo& wanted) {
    QFileInfo path(folder, wanted.fileName());
    for (int copy = 2; IsTaken(path); ++copy) {
        path.setFile(folder, wanted.completeBaseName() + '_' + QString::number(copy) + '.' +
                                 wanted.suffix());
    }
    return path.filePath();
}

/// Writes the whole file, then gives it the first free name: nothing if another program took
/// that name between the look and the naming. The file has no name until it is whole, so a
/// program killed on the way leaves nothing behind, and the call that names it refuses a name in
/// use.
Result<std::optional<QString>> WriteOnce(const QDir& folder, const QFileInfo& wanted,
                                         const QByteArray& bytes) {
    QTemporaryFile file(UnfinishedFileTemplate(folder));
    if (!file.open()) {
        return CouldNotWrite(folder, file.errorString());
    }
    HoldUnfinished(file.handle());
    if (const auto cause = WriteAll(file.handle(), bytes)) {
        return CouldNotWrite(folder, QString::fromStdString(*cause));
    }
    if (fsync(file.handle()) != 0) {
        return CouldNotWrite(folder, std::strerror(errno));
    }
    // Some file systems know no permissions; the picture is none the worse for that.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString path = FreePath(folder, wanted);
    if (file.rename(path)) {
        file.setAutoRemove(false);
        return std::optional(QFileInfo(path).fileName());
    }
    if (IsTaken(QFileInfo(path))) {
        return std::optional<QString>();
    }
    return CouldNotWrite(folder, file.errorString());
}

/// A name lost to another program costs a new file, since one that failed to be named cannot
/// be named again.
Result<std::string> WriteNewFile(const QDir& folder, const QFileInfo& wanted,
                                 const QByteArray& bytes) {
    constexpr int kTries = 10;
    RemoveLeftovers(folder);
    for (int tries = 0; tries < kTries; ++tries) {
        const auto written = WriteOnce(folder, wanted, bytes);
        if (!written) {
            return Failure{written.Reason()};
        }
        if (*written) {
            return (*written)->toStdString();
        }
    }
    return CouldNotWrite(folder, "other programs took every free name first");
}

}  // namespace

Result<std::string> FolderAlbum::Save(const Image& image, std::string_view album,
                                      std::string_view fileName) {
    const QDir folder(QDir(picturesFolder_).filePath(ToQString(album)));
    if (auto failure = MakeFolder(folder.path())) {
        return *std::move(failure);
    }
    const QFileInfo wanted(ToQString(fileName));
    const auto bytes = Encode(image, wanted.suffix() == "jpeg");
    if (!bytes) {
        return Failure{bytes.Reason()};
    }
    return WriteNewFile(folder, wanted, *bytes);
}

}  // namespace vorda
