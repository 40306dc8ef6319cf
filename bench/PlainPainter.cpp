/*
 * Paints a whole design into a fresh white image through QPainter, taking the layers in drawing
 * order. A layer is drawn in its own units in a box around its centre, and its transform then
 * places it on the canvas.
 */
#include "PlainPainter.h"

#include <QPainter>

#include "art/Stickers.h"
#include "qt/Conversions.h"

namespace vorda::bench {
namespace {

void PaintLayer(QPainter& painter, const LayerSlot& slot, FontLibrary& fonts) {
    const QRectF box = CentredRect(slot.rt.Size());
    if (slot.Kind() == LayerKind::Text) {
        QFont font = fonts.Font(slot.txt.Font());
        font.setPixelSize(3 * slot.txt.FontSize());
        painter.setFont(font);
        painter.setPen(ToQColor(slot.txt.GetColour()));
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip,
                         ToQString(slot.txt.Text()));
    } else if (slot.Kind() == LayerKind::Graphic) {
        art::PaintSticker(painter, std::get<StickerPicture>(slot.igraph.GetPicture()).number, box,
                          ToQColor(slot.igraph.GetColour()));
    } else {
        // Any kind other than text and graphic lands here, and std::get throws if the slot holds
        // no pixel picture.
        painter.drawImage(box, ViewOf(*std::get<PixelPicture>(slot.iimg.GetPicture())));
    }
}

}  // namespace

QImage PaintPlainly(const LayerSlots& slots, FontLibrary& fonts, QSize size, double pixelsPerUnit) {
    QImage image(size, kPixelFormat);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Puts the world's origin in the middle of the image: at 540 x 960 and 0.5 pixels a unit it
    // lies at (270, 480).
    const QTransform toCanvas(pixelsPerUnit, 0, 0, pixelsPerUnit, size.width() / 2.0,
                              size.height() / 2.0);
    for (const LayerSlot* slot : slots.InDrawingOrder()) {
        // Qt applies the left factor first, so a point goes from layer to world and then to
        // canvas. setTransform replaces the transform of the layer before.
        painter.setTransform(ToQTransform(slot->rt.WorldTransform()) * toCanvas);
        PaintLayer(painter, *slot, fonts);
    }
    painter.end();
    return image;
}

}  // namespace vorda::bench
