#pragma once

#include <functional>

#include "platform/Geometry.h"

namespace vorda {

/// Calls `work(firstRow, endRow)` for bands that cover an image of `size` once, on several
/// threads when the image is large enough to repay them. Returns when all are done.
void ForEachRowBand(PixelSize size, const std::function<void(int, int)>& work);

}  // namespace vorda
