#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "platform/Image.h"

namespace vorda {

struct NoPicture {
    friend bool operator==(NoPicture, NoPicture) = default;
};

/// One of the interface's icons, by its name in assets/interface/icons.txt.
struct IconPicture {
    std::string_view name;

    friend bool operator==(IconPicture, IconPicture) = default;
};

/// The outline of a rectangle with these proportions.
struct OutlinePicture {
    PixelSize proportions;

    friend bool operator==(OutlinePicture, OutlinePicture) = default;
};

/// A sticker by its place in the catalogue, from 1.
struct StickerPicture {
    int number = 0;

    friend bool operator==(StickerPicture, StickerPicture) = default;
};

using PixelPicture = std::shared_ptr<const Image>;

/// What an image object shows. Cheap to copy and to compare, so it may be assigned every frame.
using Picture = std::variant<NoPicture, IconPicture, OutlinePicture, StickerPicture, PixelPicture>;

}  // namespace vorda
