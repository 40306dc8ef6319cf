/*
 * Gives QML read-only views of labels, images and rectangles. Values are converted to Qt's types
 * at each read and not stored, so a binding is up to date only once `changed` has been emitted.
 */
#pragma once

#include "platform/objects/ImageObject.h"
#include "platform/objects/Label.h"
#include "platform/objects/RectObject.h"
#include "qt/Conversions.h"
#include "qt/adaptors/ObjectAdaptor.h"

// The adaptors of objects that are only looked at.

namespace vorda {

class LabelAdaptor : public vorda::ObjectAdaptor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor colour READ colour NOTIFY changed)

public:
    using Object = Label;
    using ObjectAdaptor::ObjectAdaptor;

    QString text() const { return ToQString(As<Label>().Text()); }
    // Each channel, alpha included, becomes a byte on the way, so colours that differ by less than
    // a byte step look the same to QML.
    QColor colour() const { return ToQColor(As<Label>().GetColour()); }
};

// Offers only the colour; the pixels are not available through this type.
class ImageAdaptor : public vorda::ObjectAdaptor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")
    Q_PROPERTY(QColor colour READ colour NOTIFY changed)

public:
    using Object = ImageObject;
    using ObjectAdaptor::ObjectAdaptor;

    QColor colour() const { return ToQColor(As<ImageObject>().GetColour()); }
};

class RectAdaptor : public vorda::ObjectAdaptor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene hands out the adaptors.")
    Q_PROPERTY(QSizeF size READ size NOTIFY changed)

public:
    using Object = RectObject;
    using ObjectAdaptor::ObjectAdaptor;

    // The size is in the object's own units, without any zoom.
    QSizeF size() const { return {As<RectObject>().Size().x, As<RectObject>().Size().y}; }
};

}  // namespace vorda
