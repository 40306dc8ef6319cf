#pragma once

#include <QQuickPaintedItem>

#include "platform/objects/ImageObject.h"

namespace vorda {

/// Shows the image object of that name. A picture that is blanked and refilled within a frame
/// costs no repaint.
class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged REQUIRED)

public:
    QString name() const { return name_; }
    void setName(const QString& name);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void nameChanged();

protected:
    const Picture& GetPicture() const { return picture_; }

private:
    void Follow(const ImageObject& image);

    QString name_;
    QMetaObject::Connection connection_;
    Picture picture_;
    Colour tint_;
};

}  // namespace vorda
