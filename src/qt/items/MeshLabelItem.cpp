/*
 * Builds a mesh from the label's text, lets the label's effects alter it one after another, and
 * draws the result.
 */
#include "qt/items/MeshLabelItem.h"

#include <QPainter>

#include "platform/mesh/MeshEffect.h"
#include "qt/adaptors/SceneAdaptor.h"
#include "qt/painting/GlyphMesh.h"

namespace vorda {

MeshLabelItem::MeshLabelItem() {
    connect(this, &MeshLabelItem::pixelSizeChanged, this, [this] { update(); });
}

void MeshLabelItem::PaintLabel(QPainter& painter, const Label& label, QSize pixels) {
    const SceneAdaptor& scene = SceneAdaptor::Of(*this);
    // Display pixels for each of the item's own: 200 pixels on a width of 100 give 2, so a
    // pixelSize_ of 30 asks for a face of 60.
    const double density = pixels.width() / width();
    GlyphMesh text(label, scene.Fonts().HeavyFace(pixelSize_ * density), pixels,
                   scene.unit() * density);
    for (MeshEffect* effect : label.Effects()) {
        effect->ModifyMesh(text.GetMesh());
    }
    painter.drawImage(0, 0, text.Render());
}

}  // namespace vorda
