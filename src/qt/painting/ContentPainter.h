#pragma once

#include <memory>

#include <QPainter>

#include "core/LayerSlot.h"
#include "qt/painting/FontLibrary.h"

namespace vorda {

/// Paints what one layer holds, in the layer's own units: the origin is the centre of its box and
/// y points down. It lives as long as the layer is shown, so it may keep what is costly to make.
class ContentPainter : public Interface {
public:
    /// All that `Paint` may touch.
    virtual QRectF Bounds() = 0;
    /// Paints at full opacity. The painter's transform places the layer on the target's pixels.
    virtual void Paint(QPainter& painter) = 0;
    /// Says that the layer is not being worked on, so whatever is large need not be kept.
    virtual void Rest() {}
};

/// The painter for the kind of layer that `slot` holds.
std::unique_ptr<ContentPainter> MakeContentPainter(const LayerSlot& slot, FontLibrary& fonts);

}  // namespace vorda
