/*
 * Paints the background and then each layer in drawing order into an image of the asked size, with
 * sprites made afresh for each picture.
 */
#include "qt/painting/CanvasCamera.h"

#include "qt/painting/LayerSprite.h"

namespace vorda {

void CanvasCamera::AimAt(const Design& design, Screen screen) {
    // Design holds references and so cannot be assigned, only made anew.
    design_.emplace(design);
    screen_ = screen;
}

Image CanvasCamera::ReadPixels(PixelSize size) {
    const Design& design = design_.value();
    Image image(size);
    QImage target = WritableViewOf(image);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    design.PaintBackground(painter, target.size());
    for (const LayerSlot* layer : design.slots.InDrawingOrder()) {
        LayerSprite sprite(*layer, fonts_);
        sprite.Refresh({target.size(), screen_.PixelsPerUnit()});
        sprite.DrawOn(painter);
    }
    return image;
}

}  // namespace vorda
