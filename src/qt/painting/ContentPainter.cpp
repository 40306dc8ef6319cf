/*
 * Chooses a layer's painter by its kind: text also gets the font library, a picture has its own
 * painter, and any other kind counts as a sticker.
 */
#include "qt/painting/ContentPainter.h"

#include "qt/painting/PicturePainter.h"
#include "qt/painting/StickerPainter.h"
#include "qt/painting/TextPainter.h"

namespace vorda {

std::unique_ptr<ContentPainter> MakeContentPainter(const LayerSlot& slot, FontLibrary& fonts) {
    if (slot.Kind() == LayerKind::Text) {
        return std::make_unique<TextPainter>(slot, fonts);
    }
    if (slot.Kind() == LayerKind::Picture) {
        return std::make_unique<PicturePainter>(slot);
    }
    return std::make_unique<StickerPainter>(slot);
}

}  // namespace vorda
