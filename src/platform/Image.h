#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/Geometry.h"

namespace vorda {

/// 0xAARRGGBB with the colour premultiplied by alpha, so that a plain mix of two pixels weights
/// each colour by its opacity and edges get no dark fringe.
using Pixel = std::uint32_t;

/// Rows of pixels from top to bottom. Images are large, so they move but do not copy.
class Image {
public:
    /// The pixels are left for the caller to write.
    explicit Image(PixelSize size)
        : size_(size), pixels_(std::make_unique_for_overwrite<Pixel[]>(Count())) {}

    PixelSize Size() const { return size_; }
    int Width() const { return size_.width; }
    int Height() const { return size_.height; }

    std::span<Pixel> Pixels() { return {pixels_.get(), Count()}; }
    std::span<const Pixel> Pixels() const { return {pixels_.get(), Count()}; }
    std::span<Pixel> Row(int y) { return Pixels().subspan(RowStart(y), size_.width); }
    std::span<const Pixel> Row(int y) const { return Pixels().subspan(RowStart(y), size_.width); }

private:
    std::size_t RowStart(int y) const { return static_cast<std::size_t>(y) * size_.width; }
    std::size_t Count() const { return RowStart(size_.height); }

    PixelSize size_;
    std::unique_ptr<Pixel[]> pixels_;
};

}  // namespace vorda
