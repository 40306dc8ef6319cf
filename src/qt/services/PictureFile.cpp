#include "qt/services/PictureFile.h"

#include <algorithm>
#include <string_view>

#include <QFileInfo>

#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Refusals.h"

namespace vorda {
namespace {

struct Decoder {
    /// The bytes that every file of the format starts with, at `at`.
    std::string_view signature;
    std::size_t at;
    Result<Image> (*decode)(FileBytes, int);
};

constexpr Decoder kDecoders[] = {
    {"\x89PNG\r\n\x1A\n", 0, DecodePng},
    {"\xFF\xD8\xFF", 0, DecodeJpeg},
    {"WEBP", 8, DecodeWebp},
    {"GIF87a", 0, DecodeGif},
    {"GIF89a", 0, DecodeGif},
    {"BM", 0, DecodeBmp},
};

bool Starts(FileBytes file, const Decoder& decoder) {
    const std::size_t end = decoder.at + decoder.signature.size();
    return file.size() >= end &&
           std::equal(decoder.signature.begin(), decoder.signature.end(), file.begin() + decoder.at,
                      [](char expected, std::uint8_t byte) {
                          return static_cast<std::uint8_t>(expected) == byte;
                      });
}

}  // namespace

Result<Image> ReadPictureFile(const QString& path, int longestEdge) {
    QFile file(path);
    // Opening a pipe or a device could wait for ever.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return Failure{"the file could not be read"};
    }
    if (file.size() == 0) {
        return Failure{"the file is empty"};
    }
    if (file.size() > kMostBytes) {
        return kTooLarge;
    }
    const QByteArray bytes = file.readAll();
    const FileBytes whole(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
    for (const Decoder& decoder : kDecoders) {
        if (Starts(whole, decoder)) {
            return decoder.decode(whole, longestEdge);
        }
    }
    return Failure{"the file is not a picture that Vorda can read"};
}

}  // namespace vorda
