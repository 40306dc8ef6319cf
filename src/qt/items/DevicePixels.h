#pragma once

#include <QPainter>
#include <QQuickItem>

namespace vorda {

/// Makes an item's painter count in the display's own pixels, so that images land on them one to
/// one on a dense display too. Returns the item's size in those pixels.
inline QSize UseDevicePixels(QPainter& painter, const QQuickItem& item) {
    const double ratio = painter.deviceTransform().m11();
    painter.scale(1 / ratio, 1 / painter.deviceTransform().m22());
    return (item.size() * ratio).toSize();
}

}  // namespace vorda
