/*
 * Keeps one layer as ready pixels for the part of the canvas it covers. Refresh repaints them only
 * if the layer's look or the viewport differs from what was last painted, and says whether it did.
 * Opacity is left out of the pixels and applied in DrawOn.
 */
#include "qt/painting/LayerSprite.h"

#include "qt/Conversions.h"

namespace vorda {
namespace {

float OpacityOf(const LayerSlot& slot) {
    if (slot.Kind() == LayerKind::Text) {
        return slot.txt.Opacity();
    }
    return slot.Kind() == LayerKind::Graphic ? slot.igraph.Opacity() : slot.iimg.Opacity();
}

}  // namespace

bool LayerSprite::Refresh(const Viewport& viewport) {
    // The new revision is stored at once, so a touch that changes nothing visible is looked into
    // only once.
    const bool touched = std::exchange(slotRevision_, slot_.mo.Revision()) != slot_.mo.Revision();
    if (!touched && look_ && look_->viewport == viewport) {
        return false;
    }
    // Selecting a layer touches its slot and leaves its look alone.
    const Look look{viewport, slot_.rt.WorldTransform(), slot_.rt.Size(),
                    slot_.gotxt.Revision() + slot_.graph.Revision() + slot_.img.Revision()};
    if (look == look_) {
        return false;
    }
    look_ = look;
    Paint(look);
    return true;
}

void LayerSprite::DrawOn(QPainter& painter) const {
    // Faded as a whole, so that the parts of a layer do not show through each other.
    painter.setOpacity(OpacityOf(slot_));
    painter.drawImage(corner_, pixels_);
    painter.setOpacity(1);
}

void LayerSprite::Paint(const Look& look) {
    const auto [size, scale] = look.viewport;
    // The placement applies first; then, at scale 2 on an 800 by 600 canvas, (10, 5) goes to (420,
    // 310).
    const QTransform toCanvas =
        ToQTransform(look.placement) *
        QTransform(scale, 0, 0, scale, size.width() / 2.0, size.height() / 2.0);
    const QRectF reach = toCanvas.mapRect(content_->Bounds()).adjusted(-1, -1, 1, 1);
    // Cut to the canvas, so a hugely enlarged layer needs no more pixels than the canvas has.
    const QRect area = reach.intersected(QRectF({}, size)).toAlignedRect();
    // Out of sight, or flattened so that its placement has no inverse: DrawOn then draws a null
    // image, which is nothing.
    if (area.isEmpty() || !look.placement.Inverse()) {
        pixels_ = {};
        return;
    }
    corner_ = area.topLeft();
    pixels_ = TransparentImage(area.size());
    QPainter painter(&pixels_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(toCanvas * QTransform::fromTranslate(-corner_.x(), -corner_.y()));
    content_->Paint(painter);
}

}  // namespace vorda
