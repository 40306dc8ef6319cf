/*
 * Times saving the canvas as a PNG and enlarging a capture, against Qt doing comparable work on
 * the same design or pixels. SaveTime finds the saving frame by watching the album folder for a
 * new file.
 */
#include <QDir>

#include "Rows.h"
#include "Workbench.h"
#include "platform/Resample.h"
#include "qt/Conversions.h"

namespace vorda::bench {
namespace {

constexpr int kRounds = 5;

/// The time of the one frame in which the canvas is read back and the file written.
double SaveTime(Workbench& bench) {
    const QDir album(bench.home.filePath("pictures/Vorda"));
    // A new QDir lists the folder afresh, where a kept one could answer from its cache.
    const auto files = [&album] { return QDir(album.path()).entryList(QDir::Files).size(); };
    const auto before = files();
    bench.Tap("saveBtn");
    bench.Tap("Save_PNGBtn");
    for (int frame = 0; frame < 20; ++frame) {
        // Frames are timed one by one because the file need not appear in the first; after 20
        // without it the row fails.
        const double time = Milliseconds([&] { bench.application.editor.RunFrame(kFrame); });
        if (files() > before) {
            bench.Settle();
            return time;
        }
    }
    throw std::runtime_error("nothing was saved");
}

}  // namespace

Ratio Save() {
    Workbench bench;
    bench.AddLayers(kFullDesign);
    const auto plainSave = [&] {
        // Full scale, 1080 x 1920, in place of the default half scale.
        const double painting = bench.PaintAfresh(1);
        return painting +
               Milliseconds([&] { bench.paintedAfresh.save(bench.home.filePath("plain.png")); });
    };
    return CompareInTurns(
        kRounds, [&] { return SaveTime(bench); }, plainSave);
}

Ratio ResampleLargest() {
    Workbench bench;
    bench.AddLayers(12);
    // One capture serves both sides, so they enlarge the same 1080 x 1080 pixels to 5000 x 5000.
    const Image capture = bench.application.services.camera.ReadPixels({1080, 1080});
    const auto ours = [&] { const Image large = Resample(capture, {5000, 5000}); };
    const auto qts = [&] {
        const QImage large =
            ViewOf(capture).scaled(5000, 5000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    return CompareInTurns(
        3 * kRounds, [&] { return Milliseconds(ours); }, [&] { return Milliseconds(qts); });
}

}  // namespace vorda::bench
