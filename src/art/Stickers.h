#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace vorda::art {

inline constexpr int kStickerCount = 560;

/// number: 1..560 in catalogue order. Built on first use and kept. Leaves the painter's state as it
/// found it; the caller sets transform and antialiasing.
void PaintSticker(QPainter& painter, int number, const QRectF& box, const QColor& tint);

}  // namespace vorda::art
