#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/objects/ImageObject.h"

namespace vorda {

/// Undoes the blanking of one category's thumbnails, in every frame in which its panel is shown.
class ThumbnailFiller : public Component {
public:
    /// The thumbnails show the stickers from `firstSticker` on.
    ThumbnailFiller(const ScreenObject& host, const ScreenObject& panel,
                    std::vector<ImageObject*> thumbnails, int firstSticker)
        : Component(host),
          panel_(panel),
          thumbnails_(std::move(thumbnails)),
          firstSticker_(firstSticker) {}

    void OnFrame() override {
        if (!panel_.IsShown()) {
            return;
        }
        for (int number = firstSticker_; ImageObject * thumbnail : thumbnails_) {
            thumbnail->SetPicture(StickerPicture{number++});
            thumbnail->SetColour(kWhite);
        }
    }

private:
    const ScreenObject& panel_;
    std::vector<ImageObject*> thumbnails_;
    int firstSticker_;
};

}  // namespace vorda
