/*
 * Draws the sticker that the slot's graphic holds at the moment of painting, and nothing if it
 * holds another kind of picture; the slot is only referred to, so it must outlive the painter.
 */
#pragma once

#include "art/Stickers.h"
#include "qt/Conversions.h"
#include "qt/painting/ContentPainter.h"

namespace vorda {

/// A sticker, tinted and stretched to its box.
class StickerPainter : public ContentPainter {
public:
    explicit StickerPainter(const LayerSlot& slot) : slot_(slot) {}

    QRectF Bounds() override { return CentredRect(slot_.rt.Size()); }

    void Paint(QPainter& painter) override {
        if (const auto* sticker = std::get_if<StickerPicture>(&slot_.igraph.GetPicture())) {
            art::PaintSticker(painter, sticker->number, Bounds(),
                              ToQColor(slot_.igraph.GetColour()));
        }
    }

private:
    const LayerSlot& slot_;
};

}  // namespace vorda
