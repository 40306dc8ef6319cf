/*
 * Draws the named icon at the item's size in display pixels, or nothing while the name is empty.
 */
#include "qt/items/IconItem.h"

#include "qt/items/DevicePixels.h"
#include "qt/painting/PictureRendering.h"

namespace vorda {

IconItem::IconItem() {
    // Both properties write their fields directly, so this signal is what brings about the
    // repaint.
    connect(this, &IconItem::lookChanged, this, [this] { update(); });
}

void IconItem::paint(QPainter* painter) {
    if (name_.isEmpty()) {
        return;
    }
    const std::string name = name_.toStdString();
    const QSize pixels = UseDevicePixels(*painter, *this);
    painter->drawPixmap(0, 0, RenderPicture(IconPicture{name}, pixels, colour_));
}

}  // namespace vorda
