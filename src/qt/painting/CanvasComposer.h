#pragma once

#include <map>
#include <vector>

#include "qt/painting/Design.h"
#include "qt/painting/LayerSprite.h"

namespace vorda {

/// Paints the canvas for the window. A person changes one layer at a time, so the layers below
/// and above the one that changed last are kept as two composites: a frame then costs the same
/// with a hundred layers as with three.
class CanvasComposer {
public:
    CanvasComposer(const Design& design, FontLibrary& fonts) : design_(design), fonts_(fonts) {}

    void Paint(QPainter& painter, const Viewport& viewport);

private:
    using Layers = std::vector<const LayerSlot*>;

    void PaintChequerboard(QPainter& painter, const Viewport& viewport) const;
    /// True if the composites are out of date.
    bool RefreshSprites(const Viewport& viewport);
    void RebuildComposites(QSize size);
    QImage Composite(Layers::const_iterator first, Layers::const_iterator last, QSize size) const;

    Design design_;
    FontLibrary& fonts_;
    std::map<const LayerSlot*, LayerSprite> sprites_;
    Layers order_;
    const LayerSlot* active_ = nullptr;
    QImage below_;
    QImage above_;
};

}  // namespace vorda
