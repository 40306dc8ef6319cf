#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <malloc.h>

#include "Rows.h"
#include "Workbench.h"
#include "qt/services/FileGallery.h"

namespace vorda::bench {
namespace {

/// A phone camera's 48 megapixels.
constexpr QSize kPhotoSize{8000, 6000};
constexpr int kLongestEdge = 2048;

using Clock = std::chrono::steady_clock;
constexpr auto kFramePeriod = std::chrono::milliseconds(10);
constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kMostLoadTime = std::chrono::seconds(20);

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

/// Counts how long the frame thread takes to come back to a timer of the frame's period: the
/// length of its longest frame, whatever work filled it.
class FrameGaps {
public:
    FrameGaps() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            gaps_.push_back(static_cast<double>(sinceLast_.nsecsElapsed()) / 1e6);
            sinceLast_.start();
        });
    }

    /// Runs the events until `done` holds, and returns the gaps between the ticks meanwhile.
    std::vector<double> Until(const std::function<bool()>& done, Clock::duration most) {
        gaps_.clear();
        sinceLast_.start();
        timer_.start(kFramePeriod);
        const auto giveUp = Clock::now() + most;
        while (!done()) {
            if (Clock::now() > giveUp) {
                throw std::runtime_error("the picture never came");
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        timer_.stop();
        return gaps_;
    }

private:
    QTimer timer_;
    QElapsedTimer sinceLast_;
    std::vector<double> gaps_;
};

QFileDialog* OpenDialog() {
    return dynamic_cast<QFileDialog*>(QApplication::activeModalWidget());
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

Ratio PickFrame() {
    Workbench bench;
    bench.AddLayers(kFullDesign - 1);
    const QString path = bench.home.filePath("photo.png");
    if (!Photo().save(path)) {
        throw std::runtime_error("the photo could not be written");
    }
    bench.application.window.StartClock();
    FrameGaps frames;

    const auto quietEnd = Clock::now() + kQuietTime;
    const double quietFrame =
        Median(frames.Until([&] { return Clock::now() > quietEnd; }, 2 * kQuietTime));

    bench.Tap("addOn");
    bench.Tap("imageBtn");
    frames.Until([] { return OpenDialog() != nullptr; }, 2 * kQuietTime);
    QFileDialog& dialog = *OpenDialog();
    // As a person types the path into the name field and presses Return.
    auto* name = dynamic_cast<QLineEdit*>(dialog.focusWidget());
    if (name == nullptr) {
        throw std::runtime_error("the dialog has no name field");
    }
    name->setText(path);
    Q_EMIT name->returnPressed();

    // Until the layer is whole and its row of buttons is up.
    const LayerSlot& slot = bench.GetStage().slots[kFullDesign];
    std::optional<Clock::time_point> placed;
    const auto settled = [&] {
        if (!placed && slot.IsOccupied()) {
            placed = Clock::now();
        }
        return placed && Clock::now() > *placed + std::chrono::milliseconds(300);
    };
    const std::vector<double> adding = frames.Until(settled, kMostLoadTime);
    return {*std::ranges::max_element(adding), quietFrame};
}

}  // namespace vorda::bench
