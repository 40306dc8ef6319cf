#pragma once

#include <QQuickPaintedItem>

#include "platform/objects/Label.h"

namespace vorda {

/// An item that paints the label object of that name, anew whenever the object changes.
class LabelItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged REQUIRED)

public:
    QString name() const { return name_; }
    void setName(const QString& name);

    void paint(QPainter* painter) final;

Q_SIGNALS:
    void nameChanged();

protected:
    /// The painter counts in the display's pixels, of which the item has `pixels`.
    virtual void PaintLabel(QPainter& painter, const Label& label, QSize pixels) = 0;

private:
    QString name_;
    QMetaObject::Connection connection_;
    const Label* label_ = nullptr;
};

}  // namespace vorda
