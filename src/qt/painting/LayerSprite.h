#pragma once

#include <optional>

#include "qt/painting/ContentPainter.h"

namespace vorda {

/// The pixels on which the canvas is painted. The world's origin lies at their centre.
struct Viewport {
    QSize size;
    double pixelsPerUnit = 1;

    friend bool operator==(const Viewport&, const Viewport&) = default;
};

/// One layer, painted as it lies on the canvas, and kept until it changes. The window and the
/// saved picture are both put together from sprites, which is why they look alike.
class LayerSprite {
public:
    LayerSprite(const LayerSlot& slot, FontLibrary& fonts)
        : slot_(slot), content_(MakeContentPainter(slot, fonts)) {}

    /// Repaints the sprite if it is out of date, and says whether it did.
    bool Refresh(const Viewport& viewport);
    void DrawOn(QPainter& painter) const;
    void Rest() { content_->Rest(); }

private:
    /// All that the sprite's pixels depend on.
    struct Look {
        Viewport viewport;
        Affine placement;
        Vec2 box;
        std::uint64_t contentRevision;

        friend bool operator==(const Look&, const Look&) = default;
    };

    void Paint(const Look& look);

    const LayerSlot& slot_;
    std::unique_ptr<ContentPainter> content_;
    std::optional<Look> look_;
    std::uint64_t slotRevision_ = 0;
    QImage pixels_;
    QPoint corner_;
};

}  // namespace vorda
