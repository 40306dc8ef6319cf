#include "graphics/GraphicsOFF.h"

namespace vorda {
namespace {

constexpr Colour kInvisible = Colour::FromRgb(0x990000, /*opacity=*/0);

}  // namespace

void GraphicsOFF::EnableGarphicsOff() {
    const Picture none;
    for (ImageObject* thumbnail : filterThumbnails_) {
        thumbnail->SetPicture(none);
    }
    for (ImageObject* thumbnail : stickerThumbnails_) {
        thumbnail->SetPicture(none);
        thumbnail->SetColour(kInvisible);
    }
}

}  // namespace vorda
