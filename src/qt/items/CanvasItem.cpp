/*
 * Paints the design through a composer, and repaints when the scene reports designChanged.
 */
#include "qt/items/CanvasItem.h"

#include "qt/adaptors/SceneAdaptor.h"
#include "qt/items/DevicePixels.h"

namespace vorda {

void CanvasItem::classBegin() {
    QQuickPaintedItem::classBegin();
    const SceneAdaptor& scene = SceneAdaptor::Of(*this);
    // This can't be done in the constructor: the scene is found through the item's QML engine,
    // which the item doesn't have yet.
    composer_.emplace(Design{scene.GetStage().ui, scene.GetStage().slots}, scene.Fonts());
    connect(&scene, &SceneAdaptor::designChanged, this, [this] { update(); });
}

void CanvasItem::paint(QPainter* painter) {
    const QSize pixels = UseDevicePixels(*painter, *this);
    // The scale is in display pixels: an item 400 wide that covers 800 of them doubles unit().
    composer_->Paint(*painter, {pixels, SceneAdaptor::Of(*this).unit() * pixels.width() / width()});
}

}  // namespace vorda
