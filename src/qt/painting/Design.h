#pragma once

#include <QPainter>

#include "core/LayerSlots.h"
#include "core/SharedObjects.h"
#include "qt/Conversions.h"

namespace vorda {

/// What the painters look at.
struct Design {
    const SharedObjects& ui;
    const LayerSlots& slots;

    /// Paints what lies beneath the layers in a saved picture.
    void PaintBackground(QPainter& painter, QSize size) const {
        if (ui.jpeg_BG.IsShown()) {
            painter.fillRect(QRect({}, size), Qt::white);
        }
        if (ui.bgColor.IsShown()) {
            painter.fillRect(QRect({}, size), ToQColor(ui.bgColor.GetColour()));
        }
    }
};

}  // namespace vorda
