#pragma once

#include "qt/items/LabelItem.h"

namespace vorda {

/// Draws a label through its mesh effects, centred and in the interface's heavy face.
class MeshLabelItem : public vorda::LabelItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pixelSize MEMBER pixelSize_ NOTIFY pixelSizeChanged REQUIRED)

public:
    MeshLabelItem();

Q_SIGNALS:
    void pixelSizeChanged();

protected:
    void PaintLabel(QPainter& painter, const Label& label, QSize pixels) override;

private:
    int pixelSize_ = 1;
};

}  // namespace vorda
