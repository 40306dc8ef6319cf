/*
 * Paints a sticker, chosen by number, into any rectangle in any tint. The first request for a
 * number draws its design, fits the artwork to a unit square and cuts it into separate paths;
 * later requests only scale and tint what was kept. The kept paths are shared by all callers, with
 * one lock per sticker, so threads wait only when they want the same one.
 */
#include "art/Stickers.h"

#include <algorithm>
#include <array>
#include <mutex>

#include <QPainterPath>

#include "art/Catalogue.h"
#include "art/Pieces.h"

namespace vorda::art {
namespace {

/// A piece of a coat, ready to paint, in a square from (0, 0) to (1, 1).
struct Fill {
    QPainterPath path;
    Tone tone;
};

QTransform FitToUnitSquare(const Artwork& artwork) {
    QRectF bounds;
    for (const Coat& coat : artwork.Coats()) {
        bounds |= coat.shape.Bounds();
    }
    // The longer side sets the scale, so proportions hold: 200 by 100 gives 0.005 and fills 1 by
    // 0.5.
    const double scale = 1 / std::max(bounds.width(), bounds.height());
    // The last call acts on a point first: centre to the origin, then scale, then move to the
    // middle of the square.
    return QTransform::fromTranslate(0.5, 0.5)
        .scale(scale, scale)
        .translate(-bounds.center().x(), -bounds.center().y());
}

std::vector<Fill> Build(const Design& design) {
    const Artwork artwork = design.draw();
    const QTransform fit = FitToUnitSquare(artwork);
    std::vector<Fill> fills;
    for (const Coat& coat : artwork.Coats()) {
        for (const QPainterPath& piece : SplitIntoPieces(coat.shape)) {
            fills.push_back({fit.map(piece), coat.tone});
        }
    }
    return fills;
}

/// A path fills caches of its own while it is painted, so threads take turns with a sticker.
struct KeptSticker {
    std::mutex inUse;
    std::vector<Fill> fills;
};

QColor Tinted(Tone tone, const QColor& tint) {
    const auto times = [](int channel, double factor) { return qRound(channel * factor); };
    return {times(tint.red(), tone.brightness), times(tint.green(), tone.brightness),
            times(tint.blue(), tone.brightness), times(tint.alpha(), tone.opacity)};
}

}  // namespace

void PaintSticker(QPainter& painter, int number, const QRectF& box, const QColor& tint) {
    static std::array<KeptSticker, kStickerCount> kept;
    if (number < 1 || number > kStickerCount) {
        return;
    }
    KeptSticker& sticker = kept[static_cast<std::size_t>(number - 1)];
    const std::scoped_lock lock(sticker.inUse);
    // Checked under the lock, so two threads cannot both build the same sticker.
    if (sticker.fills.empty()) {
        sticker.fills = Build(DesignNumbered(number));
    }
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width(), box.height());
    for (const Fill& fill : sticker.fills) {
        painter.fillPath(fill.path, Tinted(fill.tone, tint));
    }
    painter.restore();
}

}  // namespace vorda::art
