/*
 * Keeps its own copy of an image object's picture and tint, and paints from that copy.
 */
#include "qt/items/PictureItem.h"

#include "qt/adaptors/SceneAdaptor.h"
#include "qt/items/DevicePixels.h"
#include "qt/painting/PictureRendering.h"

namespace vorda {

void PictureItem::setName(const QString& name) {
    name_ = name;
    disconnect(connection_);
    // If no image has the name, the item still takes the name but keeps its last picture and
    // follows nothing.
    if (const ImageAdaptor* adaptor = SceneAdaptor::Of(*this).image(name)) {
        const auto& image = adaptor->As<ImageObject>();
        // The handler holds a reference to the image, which must live as long as this connection.
        connection_ =
            connect(adaptor, &ObjectAdaptor::changed, this, [this, &image] { Follow(image); });
        Follow(image);
    }
    Q_EMIT nameChanged();
}

void PictureItem::paint(QPainter* painter) {
    const QSize pixels = UseDevicePixels(*painter, *this);
    painter->drawPixmap(0, 0, RenderPicture(picture_, pixels, ToQColor(tint_)));
}

void PictureItem::Follow(const ImageObject& image) {
    // An adaptor also signals when the scene's cover changes, so the copies tell whether there is
    // anything new to paint.
    if (picture_ != image.GetPicture() || tint_ != image.GetColour()) {
        picture_ = image.GetPicture();
        tint_ = image.GetColour();
        update();
    }
}

}  // namespace vorda
