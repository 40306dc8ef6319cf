#include "qt/services/PictureFile.h"

#include <algorithm>
#include <string_view>

#include <QFileInfo>

#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Refusals.h"

namespace vorda {
namespace {

/// Reads the whole file for a decoder that wants it so, a piece at a time, so that a read no
/// longer wanted ends between two.
template <Result<Image> (*decode)(FileBytes, int, std::stop_token)>
Result<Image> Whole(QIODevice& file, int longestEdge, std::stop_token stop) {
    constexpr qint64 kPieceBytes = 4 << 20;
    // As much as the file held when it was opened, which is what its size was checked for.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    qint64 at = 0;
    while (at < bytes.size()) {
        if (stop.stop_requested()) {
            return kGivenUp;
        }
        const qint64 read = file.read(bytes.data() + at, std::min(kPieceBytes, bytes.size() - at));
        if (read <= 0) {
            break;
        }
        at += read;
    }
    bytes.truncate(at);
    return decode({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                   static_cast<std::size_t>(bytes.size())},
                  longestEdge, std::move(stop));
}

struct Decoder {
    /// The bytes that every file of the format starts with, at `at`.
    std::string_view signature;
    std::size_t at;
    Result<Image> (*decode)(QIODevice&, int, std::stop_token);
};

constexpr Decoder kDecoders[] = {
    {"\x89PNG\r\n\x1A\n", 0, DecodePng}, {"\xFF\xD8\xFF", 0, DecodeJpeg},
    {"WEBP", 8, Whole<DecodeWebp>},      {"GIF87a", 0, Whole<DecodeGif>},
    {"GIF89a", 0, Whole<DecodeGif>},     {"BM", 0, Whole<DecodeBmp>},
};

/// Enough of the file's start for every signature.
constexpr qint64 kSignatureBytes = 12;

bool Starts(FileBytes file, const Decoder& decoder) {
    const std::size_t end = decoder.at + decoder.signature.size();
    return file.size() >= end &&
           std::equal(decoder.signature.begin(), decoder.signature.end(), file.begin() + decoder.at,
                      [](char expected, std::uint8_t byte) {
                          return static_cast<std::uint8_t>(expected) == byte;
                      });
}

}  // namespace

Result<Image> ReadPictureFile(const QString& path, int longestEdge, std::stop_token stop) {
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
    const QByteArray start = file.peek(kSignatureBytes);
    const FileBytes signature(reinterpret_cast<const std::uint8_t*>(start.constData()),
                              static_cast<std::size_t>(start.size()));
    for (const Decoder& decoder : kDecoders) {
        if (Starts(signature, decoder)) {
            return decoder.decode(file, longestEdge, std::move(stop));
        }
    }
    return Failure{"the file is not a picture that Vorda can read"};
}

}  // namespace vorda
