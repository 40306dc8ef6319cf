#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Operations.h"
#include "platform/Component.h"
#include "platform/objects/ImageObject.h"

namespace vorda {

/// Blanks the thumbnails of the filters and of the sticker catalogue.
///
/// Blanking thumbnails that nothing has touched since they were last blanked would change
/// nothing, and most frames would do just that, so such a run is spared: every change inside an
/// object makes its revision grow, and the thumbnails of a run are checked through the one
/// object that holds them all.
class GraphicsOFF : public Component, public ThumbnailBlanker {
public:
    /// The filter thumbnails lie inside `filterHolder`, the sticker thumbnails inside
    /// `stickerHolder`. Throws if a thumbnail does not.
    GraphicsOFF(const ScreenObject& host, const ScreenObject& filterHolder,
                std::vector<ImageObject*> filterThumbnails, const ScreenObject& stickerHolder);

    void AddStickerThumbnail(ImageObject& thumbnail);

    void EnableGarphicsOff() override;

private:
    /// Thumbnails inside one object, and that object's revision just after they were blanked.
    struct Run {
        explicit Run(const ScreenObject& holderOfAll) : holder(holderOfAll) {}

        const ScreenObject& holder;
        std::vector<ImageObject*> thumbnails;
        std::optional<std::uint64_t> blankedAt;

        void Add(ImageObject& thumbnail);
        bool Untouched() const { return blankedAt == holder.Revision(); }
        void MarkBlanked() { blankedAt = holder.Revision(); }
    };

    Run filters_;
    Run stickers_;
};

}  // namespace vorda
