#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <malloc.h>

#include "Rows.h"
#include "qt/services/FileGallery.h"

namespace vorda::bench {
namespace {

/// A phone camera's 48 megapixels.
constexpr QSize kPhotoSize{8000, 6000};
constexpr int kLongestEdge = 2048;

/// Smooth light across the frame with a grain of noise on it, as photos have, so that neither
/// format can shrink it to almost nothing.
QImage Photo() {
    QImage photo(kPhotoSize, QImage::Format_RGB32);
    std::uint32_t noise = 12345;
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            noise = noise * 1664525U + 1013904223U;
            const int grain = static_cast<int>(noise >> 28) - 8;
            const auto level = [grain](int value) { return std::clamp(value + grain, 0, 255); };
            row[x] = qRgb(level(x * 255 / kPhotoSize.width()), level(y * 255 / kPhotoSize.height()),
                          level(128 + (x - y) / 64 % 64));
        }
    }
    return photo;
}

/// What the gallery's decoder hands back, once it is done.
Result<Image> LoadWhole(FileGallery& gallery, const QString& path) {
    std::optional<Result<Image>> answer;
    gallery.Load(path.toStdString(), kLongestEdge,
                 [&answer](Result<Image> picture) { answer = std::move(picture); });
    while (!answer) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return std::move(*answer);
}

}  // namespace

Ratio PictureMemory() {
    const QTemporaryDir folder;
    const QString png = folder.filePath("photo.png");
    const QString jpeg = folder.filePath("photo.jpeg");
    {
        const QImage photo = Photo();
        if (!photo.save(png) || !photo.save(jpeg, "JPEG", 90)) {
            throw std::runtime_error("the photos could not be written");
        }
    }
    FileGallery gallery(folder.path());
    double most = 0;
    double pictureBytes = 0;
    for (const QString& path : {png, jpeg}) {
        // What the last picture freed goes back to the system, or the next would reuse it unseen.
        malloc_trim(0);
        ForgetPeak();
        const double before = ResidentMegabytes();
        const Result<Image> picture = LoadWhole(gallery, path);
        if (!picture) {
            throw std::runtime_error(picture.Reason());
        }
        const double peak = PeakResidentMegabytes() - before;
        std::fprintf(stderr, "# %s of %.1f MB: %.1f MB at most\n",
                     qPrintable(QFileInfo(path).fileName()),
                     static_cast<double>(QFileInfo(path).size()) / 1e6, peak);
        most = std::max(most, peak);
        pictureBytes = static_cast<double>(picture->Pixels().size_bytes()) / 1e6;
    }
    return {most, pictureBytes, "MB"};
}

}  // namespace vorda::bench
