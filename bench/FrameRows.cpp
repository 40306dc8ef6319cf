/*
 * Measures what a full design costs the editor when it is dragged, adjusted, selected, stepped,
 * left at rest and held in memory. The rows build their own Workbench, fill it with layers and
 * drive it by taps and touches. Drag, Adjust and Select take turns with a plain repaint of the
 * same design, DragGrowth sets a full design against one of three layers, and the others make a
 * single run.
 */
#include <QEventLoop>
#include <QFileInfo>

#include "Rows.h"
#include "Workbench.h"

namespace vorda::bench {
namespace {

/// A text, a sticker and a picture that every design has.
constexpr int kOneOfEachKind[] = {1, 2, 3};
// Slots are filled by their number modulo three, and 51 % 3 is 0, which FillSlot turns into a
// picture. 49 and 50 give a text and a sticker.
constexpr int kMiddlePicture = 51;
constexpr int kRounds = 15;

double MedianOf(int count, const std::function<double()>& time) {
    std::vector<double> samples(count);
    std::ranges::generate(samples, time);
    return Median(samples);
}

/// A frame of dragging one layer: the mean over `layers`.
double DragTime(Workbench& bench, std::span<const int> layers) {
    double total = 0;
    for (const int layer : layers) {
        const Vec2 position = bench.GetStage().slots[layer].mro.Position();
        bench.Select(layer);
        bench.FingerDown();
        total += MedianOf(21, [&] { return bench.DragFrame(); });
        bench.FingerUp();
        // DragFrame has moved the layer, so it goes back to where it was and later rounds drag the
        // same scene.
        bench.GetStage().slots[layer].mro.SetPosition(position);
    }
    return total / static_cast<double>(layers.size());
}

void RunInRealTime(std::chrono::milliseconds time) {
    QEventLoop events;
    QTimer::singleShot(time, &events, &QEventLoop::quit);
    events.exec();
}

}  // namespace

Ratio Drag() {
    Workbench bench;
    bench.AddLayers(kFullDesign);
    constexpr int kInTheMiddle[] = {49, 50, kMiddlePicture};
    return CompareInTurns(
        kRounds, [&] { return DragTime(bench, kInTheMiddle); },
        [&] { return bench.PaintAfresh(); });
}

Ratio DragGrowth() {
    const auto timeWith = [](int layers, std::span<const int> dragged) {
        Workbench bench;
        bench.AddLayers(layers);
        // The same three layers in both designs, in the middle of the pile.
        for (const int layer : dragged) {
            bench.GetStage().slots[layer].canvas.SetOrder({64, layer});
        }
        return MedianOf(5, [&] { return DragTime(bench, dragged); });
    };
    return CompareInTurns(
        3, [&] { return timeWith(kFullDesign, kOneOfEachKind); },
        [&] { return timeWith(3, kOneOfEachKind); });
}

Ratio Adjust() {
    Workbench bench;
    bench.AddLayers(kFullDesign);
    bench.Select(kMiddlePicture);
    bench.Tap("editON");
    bench.Tap("ImageHueSlider.chip");
    auto& hue = dynamic_cast<Slider&>(*bench.GetStage().scene.Find("ImageHueSlider"));
    // Steps on from the present value, since FrameAfter throws when the revision of the layers
    // stays the same.
    const auto slide = [&] { return bench.FrameAfter([&] { hue.Slide(hue.Value() + 1); }); };
    return CompareInTurns(
        kRounds, [&] { return MedianOf(11, slide); }, [&] { return bench.PaintAfresh(); });
}

Ratio Select() {
    Workbench bench;
    bench.AddLayers(kFullDesign);
    int layer = 0;
    const auto firstFrame = [&] {
        // The step of 37 wraps within 0 to kFullDesign - 1, and the one added below makes that a
        // slot number, so the first call selects slot 38.
        layer = (layer + 37) % kFullDesign;
        bench.Select(layer + 1);
        bench.FingerDown();
        const double time = bench.DragFrame();
        bench.FingerUp();
        return time;
    };
    return CompareInTurns(kRounds, firstFrame, [&] { return bench.PaintAfresh(); });
}

Ratio Steps() {
    constexpr int kFrames = 5000;
    Workbench bench;
    bench.AddLayers(kFullDesign);
    bench.Select(kMiddlePicture);
    const double time = Milliseconds([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            // RunFrame is called without the update event that Frame() sends, so this times the
            // steps and not the painting.
            bench.application.window.RunFrame(kFrame);
        }
    });
    return {time / kFrames, 1000.0 * Seconds(kFrame)};
}

Ratio Idle() {
    using namespace std::chrono_literals;
    Workbench bench;
    bench.AddLayers(kFullDesign);
    bench.Select(kMiddlePicture);
    bench.application.window.StartClock();
    // Lets what follows the tap and the clock's start die down before the counts below are taken.
    RunInRealTime(1500ms);

    // Each write replaces the file, so a write shows in its time.
    const auto storeWritten = [&bench] {
        return QFileInfo(bench.home.filePath("configuration/Vorda.conf")).lastModified();
    };
    const QDateTime written = storeWritten();
    const int drawn = bench.framesDrawn;
    const double processorBefore = ProcessorMilliseconds();
    const double wall = Milliseconds([] { RunInRealTime(4s); });
    // A missing file has an invalid time, and two of those compare equal, so validity is checked
    // as well.
    if (bench.framesDrawn != drawn || !written.isValid() || storeWritten() != written) {
        throw std::runtime_error("a frame was drawn or the disk was written at rest");
    }
    // 20 ms of processor time over the 4000 ms of waiting would give 0.005.
    return {ProcessorMilliseconds() - processorBefore, wall};
}

Ratio Memory() {
    Workbench bench;
    // Read after the window is up, so that its own memory stays out of the difference.
    const double before = ResidentMegabytes();
    bench.AddLayers(kFullDesign);
    DragTime(bench, kOneOfEachKind);
    const auto pictures =
        std::ranges::count(bench.GetStage().slots, LayerKind::Picture, &LayerSlot::Kind);
    const double bytesEach = double{sizeof(Pixel)} * kPictureSize.width * kPictureSize.height;
    return {ResidentMegabytes() - before, static_cast<double>(pictures) * bytesEach / 1e6, "MB"};
}

}  // namespace vorda::bench
