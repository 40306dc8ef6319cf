#pragma once

#include "qt/items/LabelItem.h"

namespace vorda {

/// Draws a label in its own font, centred and wholly inside the item. It goes by the ink alone:
/// the sizes that fonts declare differ too widely for their names to look alike in size.
class FontLabelItem : public vorda::LabelItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void PaintLabel(QPainter& painter, const Label& label, QSize pixels) override;
};

}  // namespace vorda
