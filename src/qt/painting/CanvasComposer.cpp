/*
 * Draws a frame as the background, the composite of the layers below the active one, that layer's
 * own sprite and the composite of those above. The sprites are refreshed first, and the composites
 * are rebuilt only if the order changed or a layer other than the active one did.
 */
#include "qt/painting/CanvasComposer.h"

#include <algorithm>

namespace vorda {

void CanvasComposer::Paint(QPainter& painter, const Viewport& viewport) {
    if (RefreshSprites(viewport)) {
        RebuildComposites(viewport.size);
    }
    if (!design_.ui.bgColor.IsShown() && design_.ui.transparentBG.IsShown()) {
        PaintChequerboard(painter, viewport);
    }
    design_.PaintBackground(painter, viewport.size);
    painter.drawImage(0, 0, below_);
    if (active_ != nullptr) {
        sprites_.at(active_).DrawOn(painter);
    }
    painter.drawImage(0, 0, above_);
}

void CanvasComposer::PaintChequerboard(QPainter& painter, const Viewport& viewport) const {
    const int square = std::max(2, qRound(30 * viewport.pixelsPerUnit));
    QImage tile(2 * square, 2 * square, QImage::Format_RGB32);
    tile.fill(Qt::white);
    // Two grey squares on the diagonal of a white tile, which the brush then repeats.
    for (const int corner : {0, square}) {
        QPainter(&tile).fillRect(corner, corner, square, square, QColor(0xD4, 0xD6, 0xDA));
    }
    painter.fillRect(QRect({}, viewport.size), QBrush(tile));
}

bool CanvasComposer::RefreshSprites(const Viewport& viewport) {
    Layers order = design_.slots.InDrawingOrder();
    bool outOfDate = order != order_;
    if (outOfDate) {
        order_ = std::move(order);
        // The old active layer may be missing from the new order.
        active_ = nullptr;
        std::erase_if(sprites_, [](const auto& entry) { return !entry.first->HasLayer(); });
    }
    for (const LayerSlot* layer : order_) {
        LayerSprite& sprite = sprites_.try_emplace(layer, *layer, fonts_).first->second;
        // Refresh stands first so that it runs for the active layer too. If several layers change
        // at once, the last of them in the order becomes active.
        if (sprite.Refresh(viewport) && layer != active_) {
            active_ = layer;
            outOfDate = true;
        }
    }
    return outOfDate;
}

void CanvasComposer::RebuildComposites(QSize size) {
    // With A, B, C in order and B active, below_ holds A and above_ holds C. With none active this
    // is the end, so below_ holds them all.
    const auto active = std::ranges::find(order_, active_);
    below_ = Composite(order_.begin(), active, size);
    above_ = active == order_.end() ? QImage() : Composite(active + 1, order_.end(), size);
    for (auto& [layer, sprite] : sprites_) {
        if (layer != active_) {
            sprite.Rest();
        }
    }
}

QImage CanvasComposer::Composite(Layers::const_iterator first, Layers::const_iterator last,
                                 QSize size) const {
    if (first == last) {
        // Drawing a null image does nothing, so no full-size clear one is needed.
        return {};
    }
    QImage composite = TransparentImage(size);
    QPainter painter(&composite);
    std::for_each(first, last, [&](const LayerSlot* layer) { sprites_.at(layer).DrawOn(painter); });
    return composite;
}

}  // namespace vorda
