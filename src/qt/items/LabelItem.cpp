/*
 * Ties the item to a label object by name and leaves the drawing to the subclass.
 */
#include "qt/items/LabelItem.h"

#include "qt/adaptors/SceneAdaptor.h"
#include "qt/items/DevicePixels.h"

namespace vorda {

void LabelItem::setName(const QString& name) {
    const LabelAdaptor* adaptor = SceneAdaptor::Of(*this).label(name);
    if (adaptor == nullptr) {
        // A name without a label leaves the former name, label and connection in place.
        return;
    }
    name_ = name;
    label_ = &adaptor->As<Label>();
    // Otherwise changes of the former label would still repaint the item.
    disconnect(connection_);
    connection_ = connect(adaptor, &ObjectAdaptor::changed, this, [this] { update(); });
    update();
    Q_EMIT nameChanged();
}

void LabelItem::paint(QPainter* painter) {
    if (label_ != nullptr) {
        PaintLabel(*painter, *label_, UseDevicePixels(*painter, *this));
    }
}

}  // namespace vorda
