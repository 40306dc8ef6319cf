/*
 * Blanks the filter and sticker thumbnails, but spares a run whose holder still has the revision
 * stored after the last blanking. A call first decides for both runs, then writes, then stores
 * both revisions.
 */
#include "graphics/GraphicsOFF.h"

#include <stdexcept>

namespace vorda {
namespace {

constexpr Colour kInvisible = Colour::FromRgb(0x990000, /*opacity=*/0);

}  // namespace

GraphicsOFF::GraphicsOFF(const ScreenObject& host, const ScreenObject& filterHolder,
                         std::vector<ImageObject*> filterThumbnails,
                         const ScreenObject& stickerHolder)
    : Component(host), filters_(filterHolder), stickers_(stickerHolder) {
    for (ImageObject* thumbnail : filterThumbnails) {
        filters_.Add(*thumbnail);
    }
}

void GraphicsOFF::AddStickerThumbnail(ImageObject& thumbnail) {
    stickers_.Add(thumbnail);
}

void GraphicsOFF::Run::Add(ImageObject& thumbnail) {
    // Outside its holder, a thumbnail could be filled without the holder's revision growing.
    if (!thumbnail.IsInside(holder)) {
        throw std::logic_error(thumbnail.Name() + " lies outside " + holder.Name());
    }
    thumbnails.push_back(&thumbnail);
}

void GraphicsOFF::EnableGarphicsOff() {
    // Both checks precede the writes: if one holder lay inside the other, blanking the first run
    // would grow the second's revision and make it look touched.
    const bool blankFilters = !filters_.Untouched();
    const bool blankStickers = !stickers_.Untouched();
    const Picture none;
    if (blankFilters) {
        for (ImageObject* thumbnail : filters_.thumbnails) {
            thumbnail->SetPicture(none);
        }
    }
    if (blankStickers) {
        for (ImageObject* thumbnail : stickers_.thumbnails) {
            thumbnail->SetPicture(none);
        }
        // Stickers lose their opacity as well as their picture; `ThumbnailFiller` gives back both.
        for (ImageObject* thumbnail : stickers_.thumbnails) {
            thumbnail->SetColour(kInvisible);
        }
    }
    // Stored after the last write, so that the blanking itself does not count as a change.
    filters_.MarkBlanked();
    stickers_.MarkBlanked();
}

}  // namespace vorda
