#pragma once

#include "qt/items/PictureItem.h"

namespace vorda {

/// Shows a picture of a few pixels as a gradient: the centres of its outer pixels lie on the
/// item's edges, and all between them is blended.
class GradientItem : public vorda::PictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int radius MEMBER radius_ NOTIFY radiusChanged)

public:
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void radiusChanged();

private:
    int radius_ = 0;
};

}  // namespace vorda
