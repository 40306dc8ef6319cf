#pragma once

#include <cstdint>
#include <span>
#include <stop_token>

#include <QIODevice>

#include "platform/Image.h"
#include "platform/Result.h"

namespace vorda {

/// The whole of a picture file, or a part of it.
using FileBytes = std::span<const std::uint8_t>;

// Each decodes one format from the start of `file`: the picture comes upright, in sRGB, reduced
// while it is decoded to no more than `longestEdge` on its longer side, with what the file leaves
// unwritten transparent. PNG and JPEG are read as they are decoded, the others whole. Once `stop`
// is asked, the picture is no longer wanted: the decoder gives up soon and returns kGivenUp.
Result<Image> DecodePng(QIODevice& file, int longestEdge, std::stop_token stop);
Result<Image> DecodeJpeg(QIODevice& file, int longestEdge, std::stop_token stop);
Result<Image> DecodeWebp(FileBytes file, int longestEdge, std::stop_token stop);
Result<Image> DecodeGif(FileBytes file, int longestEdge, std::stop_token stop);
Result<Image> DecodeBmp(FileBytes file, int longestEdge, std::stop_token stop);

}  // namespace vorda
