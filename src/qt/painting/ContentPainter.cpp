#include "qt/painting/ContentPainter.h"

#include "qt/painting/StickerPainter.h"

namespace vorda {

std::unique_ptr<ContentPainter> MakeContentPainter(const LayerSlot& slot, FontLibrary& /*fonts*/) {
    return std::make_unique<StickerPainter>(slot);
}

}  // namespace vorda
