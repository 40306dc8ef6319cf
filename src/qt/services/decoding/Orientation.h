#pragma once

#include <cstdint>
#include <span>

#include "platform/Image.h"

namespace vorda {

/// The orientation that EXIF data gives, 1 to 8, or 1 where it gives none or is unreadable.
/// `exif` is the TIFF structure, with or without the "Exif\0\0" that leads it in a JPEG.
int ExifOrientation(std::span<const std::uint8_t> exif);

/// How a stored picture lies in the upright one, by the EXIF orientation.
struct Turn {
    /// Its rows become the upright picture's columns.
    bool across = false;
    /// Its columns are taken right to left, and its rows bottom to top.
    bool mirrored = false;
    bool flipped = false;
};
Turn TurnOf(int orientation);

/// The picture turned and mirrored as the EXIF orientation asks, so that it shows upright.
Image Upright(Image stored, int orientation);

}  // namespace vorda
