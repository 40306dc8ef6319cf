#pragma once

#include <cstdint>
#include <span>

#include <QIODevice>

#include "platform/Image.h"
#include "platform/Result.h"

namespace vorda {

/// The whole of a picture file, or a part of it.
using FileBytes = std::span<const std::uint8_t>;

// Each decodes one format from the start of `file`: the picture comes upright, in sRGB, reduced
// while it is decoded to no more than `longestEdge` on its longer side, with what the file leaves
// unwritten transparent. PNG and JPEG are read as they are decoded, the others whole.
Result<Image> DecodePng(QIODevice& file, int longestEdge);
Result<Image> DecodeJpeg(QIODevice& file, int longestEdge);
Result<Image> DecodeWebp(FileBytes file, int longestEdge);
Result<Image> DecodeGif(FileBytes file, int longestEdge);
Result<Image> DecodeBmp(FileBytes file, int longestEdge);

}  // namespace vorda
