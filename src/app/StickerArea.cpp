#include "app/Layout.h"

namespace vorda {

ThumbnailBlanker& LayOutStickerCatalogue(Stage& stage) {
    struct NoThumbnails : Component, ThumbnailBlanker {
        using Component::Component;
        void EnableGarphicsOff() override {}
    };
    return stage.loop.Add<NoThumbnails>(stage.ui.graphicSUSelect);
}

void LayOutStickers(Stage& /*stage*/, const Operations& /*operations*/) {}

}  // namespace vorda
