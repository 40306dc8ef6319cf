#pragma once

#include <QImage>

#include "core/LayerSlots.h"
#include "qt/painting/FontLibrary.h"

namespace vorda::bench {

/// The yardstick: every layer painted with one plain QPainter call, keeping nothing.
QImage PaintPlainly(const LayerSlots& slots, FontLibrary& fonts, QSize size, double pixelsPerUnit);

}  // namespace vorda::bench
