#include <algorithm>

#include <QBuffer>
#include <QImageReader>

#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Refusals.h"
#include "qt/services/decoding/RowShrinker.h"

namespace vorda {
namespace {

/// Whether a GIF holds the whole of its first picture, the one that is read. The decoder would
/// leave the rest of it unwritten.
bool IsWholeGif(const QByteArray& bytes) {
    constexpr int kHeaderBytes = 13;
    constexpr char kExtension = '\x21';
    constexpr char kPicture = '\x2C';
    constexpr int kPictureHeaderBytes = 10;
    const auto colourTableBytes = [&bytes](qsizetype flagsAt) {
        const auto flags = static_cast<uchar>(bytes.at(flagsAt));
        return (flags & 0x80) != 0 ? 3 << ((flags & 7) + 1) : 0;
    };
    // Steps over a run of sub-blocks, each led by its length, up to the empty one that ends it.
    const auto skipBlocks = [&bytes](qsizetype at) {
        while (at < bytes.size() && bytes[at] != 0) {
            at += 1 + static_cast<uchar>(bytes[at]);
        }
        return at < bytes.size() ? at + 1 : -1;
    };
    if (bytes.size() < kHeaderBytes) {
        return false;
    }
    for (qsizetype at = kHeaderBytes + colourTableBytes(10); at >= 0 && at < bytes.size();) {
        if (bytes[at] == kExtension) {
            at = skipBlocks(at + 2);
        } else if (bytes[at] == kPicture && at + kPictureHeaderBytes < bytes.size()) {
            // After the header come a colour table of its own, the code size and the data.
            const qsizetype data = at + kPictureHeaderBytes + colourTableBytes(at + 9) + 1;
            return skipBlocks(data) >= 0;
        } else {
            return false;
        }
    }
    return false;
}

}  // namespace

Result<Image> DecodeGif(FileBytes file, int longestEdge, std::stop_token /*stop*/) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                                     static_cast<qsizetype>(file.size()));
    if (!IsWholeGif(bytes)) {
        return kDamaged;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    const QSize size = reader.size();
    if (size.isEmpty()) {
        return kDamaged;
    }
    // The decoder declines to allocate more than its limit, and would then give no reason.
    const qint64 kMostDecodedBytes =
        std::min<qint64>(kMostBytes, qint64{QImageReader::allocationLimit()} << 20);
    if (qint64{size.width()} * size.height() > kMostDecodedBytes / 4) {
        return kTooLarge;
    }
    const QImage decoded = reader.read().convertToFormat(QImage::Format_RGBA8888);
    if (decoded.isNull()) {
        return kDamaged;
    }
    RowShrinker shrinker({decoded.width(), decoded.height()}, longestEdge);
    for (int y = 0; y < decoded.height(); ++y) {
        shrinker.Add({decoded.constScanLine(y), static_cast<std::size_t>(decoded.width()) * 4});
    }
    return std::move(shrinker).Finish();
}

}  // namespace vorda
