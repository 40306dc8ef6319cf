#pragma once

#include <QQuickPaintedItem>

namespace vorda {

/// An icon that belongs to a control's look. Its name is one of assets/interface/icons.txt.
class IconItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Icon)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY lookChanged)
    Q_PROPERTY(QColor colour MEMBER colour_ NOTIFY lookChanged)

public:
    IconItem();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void lookChanged();

private:
    QString name_;
    QColor colour_ = Qt::white;
};

}  // namespace vorda
