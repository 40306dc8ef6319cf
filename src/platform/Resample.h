#pragma once

#include "platform/Image.h"

namespace vorda {

/// Bilinear resampling. Counting from the lower left corner, pixel (x, y) of a w x h image lies
/// at (x / w, y / h) in both images, so resampling to the same size is an exact copy.
Image Resample(const Image& source, PixelSize size);

}  // namespace vorda
