#pragma once

#include <stop_token>

#include <QString>

#include "platform/Image.h"
#include "platform/Result.h"

namespace vorda {

struct PictureFormat {
    /// As its media type names it after "image/".
    const char* name;
    const char* title;
    const char* filePatterns;
};

inline constexpr PictureFormat kPictureFormats[] = {
    {"png", "PNG", "*.png"}, {"jpeg", "JPEG", "*.jpg *.jpeg"}, {"webp", "WebP", "*.webp"},
    {"gif", "GIF", "*.gif"}, {"bmp", "BMP", "*.bmp"},
};

/// Decodes a file of one of those formats, whatever its name says. The picture comes upright, in
/// sRGB, and smoothly reduced if an edge is longer than `longestEdge`. A decode whose `stop` is
/// asked gives up soon.
Result<Image> ReadPictureFile(const QString& path, int longestEdge, std::stop_token stop = {});

}  // namespace vorda
