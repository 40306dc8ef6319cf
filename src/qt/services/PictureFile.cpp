#include "qt/services/PictureFile.h"

#include <algorithm>
#include <cmath>

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include "qt/Conversions.h"
#include "qt/MessageFilter.h"

namespace vorda {
namespace {

/// The most that a file, or its decoded picture, may take of the memory.
constexpr int kMostMebibytes = 512;
constexpr qint64 kMostBytes = qint64{kMostMebibytes} << 20;
/// A JPEG is reduced while it is decoded, so it may be larger than any phone's photo.
constexpr qint64 kMostJpegPixels = 256'000'000;

const Failure kDamaged{"the file is damaged"};
const Failure kTooLarge{"it is too large"};

bool IsPictureFormat(const QByteArray& format) {
    return std::ranges::any_of(kPictureFormats,
                               [&](const PictureFormat& each) { return format == each.name; });
}

/// Whether a JPEG goes on to its end marker. The decoder would make up the rest in grey.
bool IsWholeJpeg(const QByteArray& bytes) {
    constexpr int kFirstSegment = 0xC0;
    constexpr int kFirstRestart = 0xD0;
    constexpr int kEndOfImage = 0xD9;
    const auto byte = [&bytes](qsizetype at) {
        return at < bytes.size() ? static_cast<uchar>(bytes[at]) : 0;
    };
    for (qsizetype at = 0; (at = bytes.indexOf('\xFF', at)) >= 0;) {
        const int marker = byte(++at);
        if (marker == kEndOfImage) {
            return true;
        }
        // A segment is skipped whole, since it may hold a thumbnail with an end marker of its own.
        if (marker >= kFirstSegment && marker != 0xFF &&
            (marker < kFirstRestart || marker > kEndOfImage)) {
            at += 1 + (byte(at + 1) << 8 | byte(at + 2));
        }
    }
    return false;
}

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

/// Whether a BMP is as long as its header says. The decoder would leave the rest unwritten.
bool IsWholeBmp(QFile& file) {
    const QByteArray header = file.peek(6);
    return header.size() == 6 && qFromLittleEndian<quint32>(header.data() + 2) <= file.size();
}

/// Whether the file goes on as far as its own structure says. Some decoders make up what is
/// missing without failing.
bool IsWhole(QFile& file, const QByteArray& format) {
    if (format == "jpeg") {
        return IsWholeJpeg(file.readAll()) && file.reset();
    }
    if (format == "gif") {
        return IsWholeGif(file.readAll()) && file.reset();
    }
    if (format == "bmp") {
        return IsWholeBmp(file);
    }
    // A PNG has its own checks, and the WebP decoder fails on a file cut short.
    return true;
}

QSize ReducedSize(QSize size, int longestEdge) {
    const double scale =
        std::min(1.0, static_cast<double>(longestEdge) / std::max(size.width(), size.height()));
    return (size * scale).expandedTo({1, 1});
}

/// Files name sRGB in many ways, a gamma of 2.2 among them; converting would only disturb them.
bool StandsForSRgb(QColorSpace space) {
    if (space.transferFunction() == QColorSpace::TransferFunction::Gamma &&
        std::abs(space.gamma() - 2.2F) < 0.01F) {
        space.setTransferFunction(QColorSpace::TransferFunction::SRgb);
    }
    const QColorTransform toSRgb = space.transformationToColorSpace(QColorSpace::SRgb);
    constexpr QRgb kProbes[] = {0xFFC83C3C, 0xFF3CC83C, 0xFF3C3CC8, 0xFF202020, 0xFF808080};
    return std::ranges::all_of(kProbes, [&toSRgb](QRgb probe) {
        const QRgb mapped = toSRgb.map(probe);
        return std::abs(qRed(mapped) - qRed(probe)) <= 1 &&
               std::abs(qGreen(mapped) - qGreen(probe)) <= 1 &&
               std::abs(qBlue(mapped) - qBlue(probe)) <= 1;
    });
}

void ConvertToSRgb(QImage& image) {
    if (!image.colorSpace().isValid() || StandsForSRgb(image.colorSpace())) {
        return;
    }
    if (image.depth() < 32) {
        image.convertTo(QImage::Format_ARGB32);
    }
    image.convertToColorSpace(QColorSpace::SRgb);
}

Result<Image> Finished(QImage decoded, int longestEdge) {
    ConvertToSRgb(decoded);
    // Premultiplied before it is reduced, so that unseen colours do not seep into the edges.
    decoded.convertTo(kPixelFormat);
    decoded = decoded.scaled(ReducedSize(decoded.size(), longestEdge), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    if (decoded.isNull()) {
        return kTooLarge;
    }
    Image image({decoded.width(), decoded.height()});
    for (int y = 0; y < image.Height(); ++y) {
        std::copy_n(reinterpret_cast<const Pixel*>(decoded.constScanLine(y)), image.Width(),
                    image.Row(y).begin());
    }
    return image;
}

Result<Image> Decode(QFile& file, const QByteArray& format, int longestEdge) {
    if (!IsWhole(file, format)) {
        return kDamaged;
    }
    const bool jpeg = format == "jpeg";
    QImageReader::setAllocationLimit(kMostMebibytes);
    QImageReader reader(&file, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isEmpty()) {
        return kDamaged;
    }
    const qint64 pixels = qint64{size.width()} * size.height();
    const int pixelBytes =
        std::max(4, QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel() / 8);
    if (pixels > (jpeg ? kMostJpegPixels : kMostBytes / pixelBytes)) {
        return kTooLarge;
    }
    if (jpeg) {
        reader.setScaledSize(ReducedSize(size, longestEdge));
    }
    // The JPEG decoder makes up what a file has lost in its middle, and says so only in the log.
    const MessageFilter losses({"premature end of data segment", "bad Huffman code",
                                "bad arithmetic code", "instead of RST"});
    QImage decoded = reader.read();
    if (decoded.isNull() || losses.HasCaughtAny()) {
        return kDamaged;
    }
    return Finished(std::move(decoded), longestEdge);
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
    QImageReader sniffer(&file);
    sniffer.setDecideFormatFromContent(true);
    const QByteArray format = sniffer.format();
    if (!IsPictureFormat(format) || !file.reset()) {
        return Failure{"the file is not a picture that Vorda can read"};
    }
    return Decode(file, format, longestEdge);
}

}  // namespace vorda
