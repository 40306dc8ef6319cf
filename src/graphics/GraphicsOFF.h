#pragma once

#include <vector>

#include "core/Operations.h"
#include "platform/Component.h"
#include "platform/objects/ImageObject.h"

namespace vorda {

/// Blanks the thumbnails of the filters and of the sticker catalogue.
class GraphicsOFF : public Component, public ThumbnailBlanker {
public:
    GraphicsOFF(const ScreenObject& host, std::vector<ImageObject*> filterThumbnails)
        : Component(host), filterThumbnails_(std::move(filterThumbnails)) {}

    void AddStickerThumbnail(ImageObject& thumbnail) { stickerThumbnails_.push_back(&thumbnail); }

    void EnableGarphicsOff() override;

private:
    std::vector<ImageObject*> filterThumbnails_;
    std::vector<ImageObject*> stickerThumbnails_;
};

}  // namespace vorda
