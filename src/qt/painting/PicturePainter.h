#pragma once

#include "pictures/ColourAdjustment.h"
#include "qt/Conversions.h"
#include "qt/painting/ContentPainter.h"

namespace vorda {

/// A gallery picture, adjusted by its material and clipped by its box. It is drawn from a copy
/// near its displayed size, which is quick to adjust and does not alias.
class PicturePainter : public ContentPainter {
public:
    explicit PicturePainter(const LayerSlot& slot) : slot_(slot) {}

    QRectF Bounds() override { return CentredRect(slot_.rt.Size()); }
    void Paint(QPainter& painter) override;
    void Rest() override;

private:
    /// From the picture's pixels to the layer's units.
    QTransform Placement() const;
    void RefreshReduced(QSizeF displayed);
    const QImage& Adjusted();

    const LayerSlot& slot_;
    PixelPicture picture_;
    /// A mere view of the picture, if that needs no reducing.
    QImage reduced_;
    /// `reduced_` under `adjustment_`; null until it is needed.
    QImage adjusted_;
    ColourAdjustment adjustment_;
};

}  // namespace vorda
