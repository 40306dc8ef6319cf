/*
 * Builds the bytes of PNG, BMP and GIF pictures from recipes, and puts metadata into finished JPEG
 * and WebP files, so that tests can choose each header field, chunk and cut-off. PNG and BMP are
 * put together by hand from small big-endian and little-endian writers, while GIF goes through
 * giflib and is patched afterwards. The functions take values and return new byte arrays, so their
 * results can be passed from one to the next, as from Encoded to WithExif. ReadWritten ends that
 * path by storing the bytes and handing the file to ReadPictureFile.
 */
#include "support/PictureBytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <numeric>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include "qt/services/PictureFile.h"
#include "support/JpegBytes.h"

namespace vorda::test {
namespace {

// CRC-32 as PNG chunks use it, with the lowest bit first. The table is built on the first call and
// holds the effect of each possible byte, so the loop below needs one lookup a byte. The register
// starts as all ones and is inverted at the end; the four letters IEND alone give 0xAE426082.
std::uint32_t Crc(const QByteArray& bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

QByteArray Big(std::uint32_t value) {
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Samples per pixel, indexed by PNG colour type: 0 grey, 2 RGB, 3 palette index, 4 grey with
// alpha, 6 RGBA. Types 1 and 5 do not exist and give 0. The argument must lie in 0 to 6.
int Channels(int colourType) {
    constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    return kChannels[colourType];
}

/// The filtered rows (filter type none) of the pixels at x0 + i * dx, y0 + j * dy.
QByteArray Rows(const PngRecipe& recipe, int x0, int y0, int dx, int dy) {
    const int channels = Channels(recipe.colourType);
    QByteArray rows;
    for (int y = y0; y < recipe.height; y += dy) {
        // The row starts with its filter byte, 0 for none.
        QByteArray row(1, 0);
        int bits = 0;
        std::uint32_t pending = 0;
        for (int x = x0; x < recipe.width; x += dx) {
            for (int c = 0; c < channels; ++c) {
                const std::uint16_t sample = recipe.samples[(y * recipe.width + x) * channels + c];
                // PNG stores 16-bit samples with the high byte first, and they never share a byte,
                // so they bypass the packing below.
                if (recipe.depth == 16) {
                    row.append(static_cast<char>(sample >> 8)).append(static_cast<char>(sample));
                    continue;
                }
                // Smaller samples fill a byte from its high end: at depth 2, the samples 1, 2, 3,
                // 0 become 0x6C. Depths 1, 2, 4 and 8 all divide 8, so the count meets 8 exactly.
                // A sample must fit the depth, or its upper bits spill into its neighbours.
                pending = pending << recipe.depth | sample;
                bits += recipe.depth;
                if (bits == 8) {
                    row.append(static_cast<char>(pending));
                    pending = 0;
                    bits = 0;
                }
            }
        }
        // Each row starts on a new byte, so a partly filled last one is moved up to the high end:
        // three 1-bit samples 1, 0, 1 are 5, stored as 0xA0.
        if (bits > 0) {
            row.append(static_cast<char>(pending << (8 - bits)));
        }
        // An interlace pass with no column in a narrow picture must add nothing, not even filter
        // bytes. At width 4, the pass that starts at x = 4 is such a case.
        if (row.size() > 1) {
            rows.append(row);
        }
    }
    return rows;
}

}  // namespace

PngRecipe Recipe(int width, int height, int colourType, int depth,
                 std::vector<std::uint16_t> samples) {
    PngRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.colourType = colourType;
    recipe.depth = depth;
    recipe.samples = std::move(samples);
    return recipe;
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// have four letters.
QByteArray Chunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type) + data;
    return Big(data.size()) + typed + Big(Crc(typed));
}

QByteArray Png(const PngRecipe& recipe) {
    QByteArray header = Big(recipe.width) + Big(recipe.height);
    header.append(static_cast<char>(recipe.depth)).append(static_cast<char>(recipe.colourType));
    header.append('\0').append('\0').append(recipe.interlaced ? '\1' : '\0');
    QByteArray data;
    if (recipe.interlaced) {
        // The seven Adam7 passes as first column, first row, column step and row step. Their rows
        // follow one another in a single compressed stream; an 8 x 8 picture is split into 1, 1,
        // 2, 4, 8, 16 and 32 pixels.
        constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& [x0, y0, dx, dy] : kPasses) {
            data += Rows(recipe, x0, y0, dx, dy);
        }
    } else {
        data = Rows(recipe, 0, 0, 1, 1);
    }
    // qCompress leads the zlib stream with its length, which the chunk does without.
    const QByteArray compressed = qCompress(data).mid(4);
    QByteArray png("\x89PNG\r\n\x1A\n");
    png += Chunk("IHDR", header);
    // These chunks come ahead of the palette, where PNG wants those that describe the colour
    // space. PLTE, tRNS and IDAT must then follow in this order.
    png += recipe.before;
    if (!recipe.palette.isEmpty()) {
        png += Chunk("PLTE", recipe.palette);
    }
    if (!recipe.transparency.isEmpty()) {
        png += Chunk("tRNS", recipe.transparency);
    }
    png += Chunk("IDAT", compressed);
    png += recipe.after;
    return png + Chunk("IEND", {});
}

// Overwrites bytes in place, lowest first, so the array must already reach at + count. The value
// 0x112 in two bytes becomes 12 01.
void PutLittle(QByteArray& bytes, int at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

QByteArray Little(std::uint32_t value, int count) {
    QByteArray bytes(count, 0);
    PutLittle(bytes, 0, value, count);
    return bytes;
}

QByteArray InfoHeader(int bytes, int width, int height, int bits, int compression) {
    QByteArray header(bytes, 0);
    PutLittle(header, 0, bytes);
    // The 12-byte header is the oldest kind, with 16-bit width and height and no compression
    // field, so that argument is ignored here.
    if (bytes == 12) {
        PutLittle(header, 4, width, 2);
        PutLittle(header, 6, height, 2);
        PutLittle(header, 8, 1, 2);
        PutLittle(header, 10, bits, 2);
        return header;
    }
    PutLittle(header, 4, width);
    // A negative height marks rows stored from the top down. The cast keeps its two's complement
    // bits, so -2 is written as FE FF FF FF.
    PutLittle(header, 8, static_cast<std::uint32_t>(height));
    PutLittle(header, 12, 1, 2);
    PutLittle(header, 14, bits, 2);
    if (bytes >= 20) {
        PutLittle(header, 16, compression);
    }
    return header;
}

QByteArray Bmp(const BmpRecipe& recipe) {
    QByteArray file("BM");
    // The pixels start after the 14-byte file header, the info header and the table: at 54 for a
    // 40-byte info header without a table.
    const int offset = 14 + recipe.infoHeader.size() + recipe.table.size();
    const int size = offset + recipe.pixels.size();
    // A stated size of zero or more replaces only this field; the pixel offset stays the real one.
    file += Little(recipe.statedSize >= 0 ? recipe.statedSize : size) + Little(0) + Little(offset);
    return file + recipe.infoHeader + recipe.table + recipe.pixels;
}

std::vector<int> GifRowOrder(int height, bool interlaced) {
    std::vector<int> rows(static_cast<std::size_t>(height));
    std::iota(rows.begin(), rows.end(), 0);
    if (interlaced) {
        // Every eighth row from the first, every eighth from the fifth, every fourth from the
        // third, and then the odd ones.
        const auto pass = [](int y) {
            return y % 8 == 0 ? 0 : y % 8 == 4 ? 1 : y % 4 == 2 ? 2 : 3;
        };
        // The sort has to be stable to keep the rows of each pass in ascending order. Eight rows
        // come out as 0, 4, 2, 6, 1, 3, 5, 7.
        std::ranges::stable_sort(rows, {}, pass);
    }
    return rows;
}

QByteArray Gif(const GifRecipe& recipe) {
    QByteArray file;
    const auto write = [](GifFileType* gif, const GifByteType* bytes, int count) {
        static_cast<QByteArray*>(gif->UserData)
            ->append(reinterpret_cast<const char*>(bytes), count);
        return count;
    };
    int error = 0;
    GifFileType* gif = EGifOpen(&file, write, &error);
    EXPECT_NE(gif, nullptr);
    // The graphics control extension belongs to GIF89a. The version has to be chosen before the
    // screen descriptor, since giflib writes the file's signature along with that.
    EGifSetGifVersion(gif, true);
    // giflib accepts only tables whose size is a power of two, and the smallest here is 2. Five
    // colours give eight entries, the last three black, and 3 bits per pixel.
    std::vector<GifColorType> colours(
        std::bit_ceil(std::max<std::size_t>(recipe.colours.size(), 2)));
    for (std::size_t i = 0; i < recipe.colours.size(); ++i) {
        const QRgb c = recipe.colours[i];
        colours[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                      static_cast<GifByteType>(qBlue(c))};
    }
    ColorMapObject* table = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    EXPECT_EQ(EGifPutScreenDesc(gif, recipe.screen.width(), recipe.screen.height(),
                                table->BitsPerPixel, 0, table),
              GIF_OK);
    // The extension applies to the picture after it, so it is written before the image descriptor.
    if (recipe.transparent >= 0) {
        GraphicsControlBlock control{};
        control.TransparentColor = recipe.transparent;
        GifByteType extension[4];
        const auto bytes = static_cast<int>(EGifGCBToExtension(&control, extension));
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, bytes, extension);
    }
    // Data that ends early is written as a whole picture of that many pixels in one column, whose
    // size is then set to the frame's.
    const QRect frame = recipe.frame;
    const int held = recipe.held >= 0 ? recipe.held : frame.width() * frame.height();
    // The write callback appends straight to the file, so its size at this moment is where the
    // descriptor will start.
    const qsizetype descriptor = file.size();
    EXPECT_EQ(
        EGifPutImageDesc(gif, frame.x(), frame.y(), recipe.held >= 0 ? 1 : frame.width(),
                         recipe.held >= 0 ? held : frame.height(), recipe.interlaced, nullptr),
        GIF_OK);
    std::vector<GifPixelType> stored;
    // giflib only records the interlace flag; putting the rows into file order is left to the
    // caller.
    for (const int y : GifRowOrder(frame.height(), recipe.interlaced)) {
        const auto row = recipe.indices.begin() + static_cast<std::ptrdiff_t>(y) * frame.width();
        stored.insert(stored.end(), row, row + frame.width());
    }
    stored.resize(static_cast<std::size_t>(held));
    EXPECT_EQ(EGifPutLine(gif, stored.data(), held), GIF_OK);
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    // giflib made its own copy of the table for the screen, so this one is still ours to free.
    GifFreeMapObject(table);
    // Width and height come after the separator byte and two 16-bit positions, at offsets 5 and 7.
    // A 4 x 3 frame with 5 pixels held was written as 1 x 5 and becomes 4 x 3 here, with data for
    // only 5 of its 12 pixels.
    PutLittle(file, static_cast<int>(descriptor) + 5, frame.width(), 2);
    PutLittle(file, static_cast<int>(descriptor) + 7, frame.height(), 2);
    return file;
}

// The directory starts at offset 8, right behind the header. The value field has four bytes and a
// short fills its first two in either byte order, hence the two zero bytes after it: orientation 6
// is 00 06 00 00 in big-endian form.
QByteArray ExifOrientation(int orientation, bool littleEndian) {
    const auto number = [littleEndian](std::uint32_t value, int bytes) {
        QByteArray out(bytes, 0);
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (littleEndian ? i : bytes - 1 - i);
            out[i] = static_cast<char>(value >> shift);
        }
        return out;
    };
    // Header, one directory of one entry (tag 0x112, type short, one value), no next directory.
    return QByteArray(littleEndian ? "II" : "MM") + number(42, 2) + number(8, 4) + number(1, 2) +
           number(0x112, 2) + number(3, 2) + number(1, 4) + number(orientation, 2) + number(0, 2) +
           number(0, 4);
}

// The length field counts its own two bytes but not the marker, so a payload can have at most
// 65533 bytes. Offset 2 is just after the start-of-image marker, so a later call puts its segment
// ahead of earlier ones.
QByteArray WithSegment(QByteArray jpeg, int marker, const QByteArray& payload) {
    QByteArray segment(4, 0);
    segment[0] = '\xFF';
    segment[1] = static_cast<char>(marker);
    qToBigEndian<quint16>(payload.size() + 2, segment.data() + 2);
    return jpeg.insert(2, segment + payload);
}

QByteArray WithProfile(QByteArray jpeg, const QByteArray& icc) {
    // A segment holds at most 64 KiB; each part says which it is, and of how many.
    constexpr int kMostPerSegment = 60000;
    const auto count = static_cast<int>((icc.size() + kMostPerSegment - 1) / kMostPerSegment);
    // WithSegment inserts at the front, so the parts go in from last to first and end up in order.
    // A profile of 130000 bytes makes parts of 60000, 60000 and 10000; an empty one makes none and
    // leaves the JPEG as it was.
    for (int part = count; part >= 1; --part) {
        const QByteArray lead = QByteArray("ICC_PROFILE\0", 12)
                                    .append(static_cast<char>(part))
                                    .append(static_cast<char>(count));
        jpeg =
            WithSegment(jpeg, 0xE2, lead + icc.mid((part - 1) * kMostPerSegment, kMostPerSegment));
    }
    return jpeg;
}

QByteArray ExtendedWebp(const QByteArray& simple, QSize size, const QByteArray& icc,
                        const QByteArray& exif) {
    const auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray out = QByteArray(type) + Little(data.size()) + data;
        // RIFF chunks start at even offsets, so odd data gets a zero byte that the length does not
        // count.
        return data.size() % 2 == 0 ? out : out.append('\0');
    };
    // Drops the outer RIFF header (the tag, the size and WEBP) and keeps the picture's own chunks.
    const QByteArray image = simple.mid(12);
    // Alpha, and the flags for the profile and EXIF chunks that follow.
    const std::uint32_t flags = 0x10 | (icc.isEmpty() ? 0 : 0x20) | (exif.isEmpty() ? 0 : 0x08);
    // The canvas size is stored less one in 24 bits, so a width of 640 becomes 7F 02 00.
    const QByteArray features =
        Little(flags) + Little(size.width() - 1, 3) + Little(size.height() - 1, 3);
    QByteArray body = "WEBP" + chunk("VP8X", features);
    if (!icc.isEmpty()) {
        body += chunk("ICCP", icc);
    }
    body += image;
    if (!exif.isEmpty()) {
        body += chunk("EXIF", exif);
    }
    return "RIFF" + Little(body.size()) + body;
}

QByteArray Encoded(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format, quality)) << format;
    return buffer.data();
}

// The explicit length 6 keeps both zero bytes of the identifier. The trailer begins at offset 26,
// counted from the start of the TIFF structure.
QByteArray WithExif(const QByteArray& jpeg, int orientation, const QByteArray& trailer) {
    return WithSegment(jpeg, 0xE1,
                       QByteArray("Exif\0\0", 6) + ExifOrientation(orientation) + trailer);
}

Result<Image> ReadWritten(const QString& path, const QByteArray& bytes, int longestEdge) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing flushes Qt's write buffer, so that the reader finds the whole file.
    file.close();
    return ReadPictureFile(path, longestEdge);
}

QByteArray CmykJpeg(QSize size, const std::uint8_t (&stored)[4]) {
    return OneColourJpeg(size, stored, false);
}

}  // namespace vorda::test
