#pragma once

#include <cstdint>
#include <span>

#include "platform/Image.h"
#include "platform/Result.h"

namespace vorda {

/// The whole of a picture file.
using FileBytes = std::span<const std::uint8_t>;

// Each decodes one format: the picture comes upright, in sRGB, reduced while it is decoded to
// no more than `longestEdge` on its longer side, with what the file leaves unwritten transparent.
Result<Image> DecodePng(FileBytes file, int longestEdge);
Result<Image> DecodeJpeg(FileBytes file, int longestEdge);
Result<Image> DecodeWebp(FileBytes file, int longestEdge);
Result<Image> DecodeGif(FileBytes file, int longestEdge);
Result<Image> DecodeBmp(FileBytes file, int longestEdge);

}  // namespace vorda
