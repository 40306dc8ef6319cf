#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include "platform/Image.h"
#include "platform/Result.h"

namespace vorda::test {

/// A PNG written sample by sample, so that every colour type, depth and chunk can be made.
struct PngRecipe {
    int width = 1;
    int height = 1;
    int colourType = 6;
    int depth = 8;
    /// Every sample of every pixel, left to right and top to bottom, at the file's depth.
    std::vector<std::uint16_t> samples;
    bool interlaced = false;
    QByteArray palette;
    QByteArray transparency;
    /// Whole chunks, as Chunk() makes them, before and after the pixel data.
    QByteArray before;
    QByteArray after;
};

PngRecipe Recipe(int width, int height, int colourType, int depth,
                 std::vector<std::uint16_t> samples = {});
QByteArray Chunk(const char* type, const QByteArray& data);
QByteArray Png(const PngRecipe& recipe);

/// A BMP put together from its parts: the info header from its size field on, then what
/// follows it (masks, colour table), then the pixel rows as the file stores them.
struct BmpRecipe {
    QByteArray infoHeader;
    QByteArray table;
    QByteArray pixels;
    /// Where the file header says the file ends, if not at its real end.
    int statedSize = -1;
};

QByteArray Bmp(const BmpRecipe& recipe);

/// A GIF of one picture, placed on its logical screen, whose data may end before the picture.
struct GifRecipe {
    QSize screen;
    QRect frame;
    /// Opaque colours, padded with black to a table of a power of two.
    std::vector<QRgb> colours;
    /// An index for each pixel of the frame, left to right and top to bottom.
    std::vector<std::uint8_t> indices;
    int transparent = -1;
    bool interlaced = false;
    /// How many pixels, in the order the file stores them, the data holds before it ends.
    int held = -1;
};

QByteArray Gif(const GifRecipe& recipe);
/// The frame's rows in the order that a GIF stores them.
std::vector<int> GifRowOrder(int height, bool interlaced);
/// The start of an info header of `bytes` bytes (at least 16), padded with zeros.
QByteArray InfoHeader(int bytes, int width, int height, int bits, int compression = 0);

void PutLittle(QByteArray& bytes, int at, std::uint32_t value, int count = 4);
QByteArray Little(std::uint32_t value, int count = 4);

/// A TIFF structure, as EXIF stores it, that holds only the orientation.
QByteArray ExifOrientation(int orientation, bool littleEndian = false);
/// `jpeg` with an APP segment of `marker` (0xE1 for EXIF, 0xE2 for a profile) after its start.
QByteArray WithSegment(QByteArray jpeg, int marker, const QByteArray& payload);
/// `jpeg` with a colour profile, spread over as many segments as it needs.
QByteArray WithProfile(QByteArray jpeg, const QByteArray& icc);
/// `jpeg` with an EXIF segment that holds only the orientation, followed by `trailer`.
QByteArray WithExif(const QByteArray& jpeg, int orientation, const QByteArray& trailer = {});
/// A WebP as Qt writes it, moved into the extended container with these chunks.
QByteArray ExtendedWebp(const QByteArray& simple, QSize size, const QByteArray& icc,
                        const QByteArray& exif);

QByteArray Encoded(const QImage& image, const char* format, int quality = -1);
/// Writes `bytes` to `path` and reads them back as a picture file.
Result<Image> ReadWritten(const QString& path, const QByteArray& bytes, int longestEdge);
/// A CMYK JPEG of one colour, with the Adobe segment that says its values are stored inverted.
QByteArray CmykJpeg(QSize size, const std::uint8_t (&stored)[4]);

}  // namespace vorda::test
