/*
 * Builds small PNG, JPEG, WebP, BMP and GIF files in memory, reads them back as pictures and
 * compares the result with pixels worked out on their own, from the values the file was made of. A
 * typical test makes a recipe or a header with rows, derives the expected premultiplied pixels
 * from the same samples, passes the bytes through the fixture and asks Mismatch() for the first
 * difference. The fixture can read a file twice with different pictures decoded in between, so
 * that memory a decoder forgot to fill shows up as a difference. Other tests turn, tag, cut or
 * damage a file and check that the picture, or the reason for refusing it, is the expected one.
 */
#include <cmath>
#include <functional>

#include <QColorSpace>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>
#include <QtEndian>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qt/services/PictureFile.h"
#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Refusals.h"
#include "support/ColourProfiles.h"
#include "support/PictureBytes.h"

namespace vorda {
namespace {

using namespace vorda::test;

/// A decoder's pixel from straight colour: premultiplied, rounded.
Pixel Premultiplied(int r, int g, int b, int a) {
    // Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives (25600 +
    // 127) / 255 = 100. Alpha 0 turns any colour into 0, so a transparent pixel has just one form
    // to compare with.
    const auto times = [a](int c) { return static_cast<Pixel>((c * a + 127) / 255); };
    return static_cast<Pixel>(a) << 24 | times(r) << 16 | times(g) << 8 | times(b);
}

// Counts bytes from the lowest, so 0 is blue, 1 green, 2 red and 3 alpha, in step with the shifts
// of Premultiplied(). The result is an int so that the difference of two channels can be negative.
int Channel(Pixel pixel, int at) {
    return static_cast<int>(pixel >> (8 * at) & 0xFF);
}

/// The first pixel, if any, at which a channel differs by more than `leeway`.
std::string Mismatch(const Image& image, PixelSize size, const std::vector<Pixel>& expected,
                     int leeway) {
    // Sizes are compared first because the loop below indexes the image by the length of
    // `expected`, which must hold width times height pixels; a shorter list would leave the rest
    // unchecked.
    if (image.Size() != size) {
        return "size " + std::to_string(image.Width()) + "x" + std::to_string(image.Height());
    }
    for (std::size_t at = 0; at < expected.size(); ++at) {
        const Pixel got = image.Pixels()[at];
        for (int c = 0; c < 4; ++c) {
            if (std::abs(Channel(got, c) - Channel(expected[at], c)) > leeway) {
                char text[80];
                // The text shows alpha, red, green and blue as two hex digits each. Even with a
                // 20-digit index it needs fewer than 60 characters, so 80 are enough.
                std::snprintf(text, sizeof text, "pixel %zu is %08X, not %08X", at, got,
                              expected[at]);
                return text;
            }
        }
    }
    // An empty text means a match, which is why callers compare the result with "" and get the
    // offending pixel printed on failure.
    return {};
}

// Gives each test its own folder and two ways to read: ReadBytes() reads once, and Read() adds the
// check for unwritten pixels. Tests that expect a refusal, or that need a particular picture
// decoded just before, use ReadBytes() directly.
class PictureCorpusTest : public testing::Test {
protected:
    // The name has no suffix, so nothing in it tells which format the bytes are in. The same path
    // serves all reads of a test.
    Result<Image> ReadBytes(const QByteArray& bytes, int longestEdge = 2048) {
        return ReadWritten(folder.filePath("picture"), bytes, longestEdge);
    }

    /// Reads the file twice, each time just after a different opaque picture of the same size,
    /// and fails unless both give the same pixels: what a decoder leaves unwritten would differ.
    Result<Image> Read(const QByteArray& bytes, int longestEdge = 2048) {
        // The two shades must differ, since they end up in the pixels of the pictures read in
        // between. With 0x11 and 0xEE, leftover red values are 17 in one read and 238 in the
        // other.
        auto first = ReadAfter(bytes, longestEdge, 0x11);
        auto second = ReadAfter(bytes, longestEdge, 0xEE);
        if (first && second) {
            // EXPECT rather than ASSERT, because an ASSERT returns without a value and this method
            // has to return one. The caller still gets the first result and can report on it.
            EXPECT_TRUE(std::ranges::equal(first->Pixels(), second->Pixels()))
                << "pixels left unwritten by the decoder";
        } else {
            // A file that is read once and refused once depends on what came before it, which is
            // as much a failure as differing pixels. Two refusals are accepted here and left to
            // the caller to judge.
            EXPECT_EQ(static_cast<bool>(first), static_cast<bool>(second));
        }
        return first;
    }

    // Deleted with its contents when the fixture is destroyed, which happens after each test.
    QTemporaryDir folder;

private:
    // Decodes other pictures and then the file itself, and returns that last result. Nothing may
    // be read between the noise and the final read, or the memory left behind would no longer be
    // the noise's.
    Result<Image> ReadAfter(const QByteArray& bytes, int longestEdge, int shade) {
        // A first read finds the size after reduction, which the caller cannot know from the
        // bytes. Noise of that size makes it likely that freed pixel memory is reused for the
        // picture under test. A refused file has no size, so 64 x 64 stands in.
        const auto probe = ReadBytes(bytes, longestEdge);
        const QSize size = probe ? QSize(probe->Width(), probe->Height()) : QSize(64, 64);
        for (const char* format : {"PNG", "BMP"}) {
            QImage noise(size, QImage::Format_RGB32);
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    // Red is the shade itself and green is shifted by it, so at any position both
                    // channels differ between the two shades. Blue depends on the row alone and
                    // would not tell them apart.
                    noise.setPixel(x, y, qRgb(shade, (x * 7 + shade) % 256, (y * 13) % 256));
                }
            }
            // Noise that could not be decoded would leave no pixels behind, and the comparison in
            // Read() would then prove nothing.
            EXPECT_TRUE(ReadBytes(Encoded(noise, format), longestEdge));
        }
        return ReadBytes(bytes, longestEdge);
    }
};

// ---------------------------------------------------------------------------------------------
// PNG: every colour type and depth, with and without a transparent colour, plain and interlaced.

struct PngCase {
    // The number as PNG writes it in its header: 0 is grey, 2 colour, 3 palette, 4 grey with alpha
    // and 6 colour with alpha.
    int colourType;
    int depth;
    // Whether the file has a tRNS chunk. For grey and colour that chunk names one transparent
    // colour; for a palette it lists alphas for the first entries.
    bool keyed;
};

// Ten pixels take 10 bits at depth 1 and 20 bits at depth 2, so those rows end inside a byte and a
// reader has to skip the padding bits.
constexpr int kPngWidth = 10;
constexpr int kPngHeight = 7;

/// A sample that only its high byte shows at 8 bits, and that its low byte tells apart.
std::uint16_t Wide(int high) {
    // Multiplying by 257 puts the value in both bytes: 200 becomes 0xC8C8, and adding 3 gives
    // 0xC8CB. The value must not exceed 252, or the addition would carry into the high byte; the
    // caller stays below 250.
    return static_cast<std::uint16_t>(high * 257 + 3);
}

/// What each pixel of the file stands for, from its samples, palette and transparent colour.
std::vector<Pixel> PngPixels(const PngRecipe& recipe, int colourType,
                             const std::vector<std::uint16_t>& key,
                             const std::function<int(std::uint16_t)>& byte) {
    // Samples per pixel, indexed by colour type. Types 1 and 5 do not exist in PNG, so their zeros
    // are never used.
    const int channels = std::array{1, 0, 3, 1, 2, 0, 4}[colourType];
    std::vector<Pixel> expected;
    for (int at = 0; at < kPngWidth * kPngHeight; ++at) {
        // Samples lie row by row from the top, with the channels of a pixel side by side. An
        // interlaced file has the same sample list, as only its layout on disk differs.
        const std::uint16_t* s = &recipe.samples[at * channels];
        int r = 0, g = 0, b = 0, a = 255;
        switch (colourType) {
            case 0:
                r = g = b = byte(s[0]);
                break;
            case 2:
                r = byte(s[0]), g = byte(s[1]), b = byte(s[2]);
                break;
            // A palette sample is an index and is used as it is, without the scaling that `byte`
            // does. The casts matter because char may be signed: a stored 200 would otherwise come
            // out as -56.
            case 3:
                r = static_cast<std::uint8_t>(recipe.palette[s[0] * 3]);
                g = static_cast<std::uint8_t>(recipe.palette[s[0] * 3 + 1]);
                b = static_cast<std::uint8_t>(recipe.palette[s[0] * 3 + 2]);
                // The alpha list may be shorter than the palette; entries beyond its end stay
                // opaque.
                if (s[0] < recipe.transparency.size()) {
                    a = static_cast<std::uint8_t>(recipe.transparency[s[0]]);
                }
                break;
            case 4:
                r = g = b = byte(s[0]), a = byte(s[1]);
                break;
            default:
                r = byte(s[0]), g = byte(s[1]), b = byte(s[2]), a = byte(s[3]);
                break;
        }
        // The comparison uses the full samples, not their 8-bit form. At 16 bits two samples can
        // share a high byte and differ in the low one, and only an exact match is transparent.
        if (!key.empty() && std::equal(key.begin(), key.end(), s)) {
            a = 0;
        }
        expected.push_back(Premultiplied(r, g, b, a));
    }
    return expected;
}

/// The file of a case and the pixels it stands for.
std::pair<PngRecipe, std::vector<Pixel>> MakePng(const PngCase& test) {
    PngRecipe recipe = Recipe(kPngWidth, kPngHeight, test.colourType, test.depth);
    // The largest sample of the depth: 1, 3, 15, 255 or 65535.
    const int most = (1 << test.depth) - 1;
    const bool wide = test.depth == 16;
    // Turns an arbitrary seed into a sample the depth can hold. At 16 bits the seed is kept below
    // 250 so that Wide() does not carry.
    const auto level = [&](int seed) {
        return static_cast<std::uint16_t>(wide ? Wide(seed % 250) : seed % (most + 1));
    };
    // What a sample becomes at 8 bits: the high byte at depth 16, otherwise scaled so that the
    // largest sample gives 255, rounded. At depth 2, sample 1 gives (255 + 1) / 3 = 85; at depth
    // 4, sample 7 gives (1785 + 7) / 15 = 119.
    const auto byte = [&](std::uint16_t sample) {
        return wide ? sample >> 8 : (sample * 255 + most / 2) / most;
    };
    const int channels = std::array{1, 0, 3, 1, 2, 0, 4}[test.colourType];
    for (int y = 0; y < kPngHeight; ++y) {
        for (int x = 0; x < kPngWidth; ++x) {
            for (int c = 0; c < channels; ++c) {
                // Each channel steps by its own amounts across and down, 31 and 11 for the first,
                // 48 and 16 for the second, so swapped channels or rows do not go unnoticed.
                recipe.samples.push_back(level(x * (31 + c * 17) + y * (11 + c * 5) + c * 3));
            }
        }
    }
    if (test.colourType == 3) {
        // At depth 8 the palette has 40 entries instead of 256, so a file with a partly filled
        // palette is covered too. The lower depths have as many entries as their samples can name.
        const int entries = std::min(most + 1, 40);
        for (int i = 0; i < entries; ++i) {
            // Red and blue wrap round at 256: entry 6 has red 300 - 256 = 44. The expectation
            // reads the same wrapped bytes back, so both sides agree.
            recipe.palette.append(static_cast<char>(i * 50))
                .append(static_cast<char>(255 - i * 6))
                .append(static_cast<char>(i * i));
        }
        // Samples at depth 8 go up to 255, past the 40 entries, and have to be folded back into
        // the palette. At lower depths this changes nothing.
        for (std::uint16_t& index : recipe.samples) {
            index %= entries;
        }
        if (test.keyed) {
            // Covers a little more than half the entries, 21 of 40 at depth 8, so that both listed
            // and unlisted entries occur there. The alphas start at 0 and wrap as well: entry 6
            // has 222 and entry 7 has 259 - 256 = 3.
            for (int i = 0; i < entries / 2 + 1; ++i) {
                recipe.transparency += static_cast<char>(i * 37);
            }
        }
    }
    // Stays empty for a palette, whose transparency is by entry; PngPixels() takes an empty key to
    // mean that no colour is transparent.
    std::vector<std::uint16_t> key;
    if (test.keyed && (test.colourType == 0 || test.colourType == 2)) {
        // Pixel 1 is the transparent colour; pixel 2 differs from it in its last bit alone.
        key.assign(recipe.samples.begin() + channels, recipe.samples.begin() + 2 * channels);
        // PNG writes each sample of the transparent colour in two bytes, high byte first, whatever
        // the depth, so at 8 bits the first byte is 0.
        for (const std::uint16_t sample : key) {
            recipe.transparency.append(static_cast<char>(sample >> 8))
                .append(static_cast<char>(sample));
        }
        // Flips the lowest bit of the pixel's last channel, which cannot take the sample out of
        // its depth's range. It must come after the key is copied and before PngPixels() runs, so
        // that the expectation is worked out from the samples the file really holds.
        recipe.samples[2 * channels + channels - 1] ^= 1;
    }
    return {recipe, PngPixels(recipe, test.colourType, key, byte)};
}

TEST_F(PictureCorpusTest, EveryKindOfPngGivesItsOwnPixels) {
    // The pairs of colour type and depth that PNG allows. The types with their own alpha have no
    // keyed case, since PNG forbids a tRNS chunk there.
    const PngCase cases[] = {
        {0, 1, false}, {0, 2, false},  {0, 4, false}, {0, 8, false}, {0, 16, false}, {0, 1, true},
        {0, 2, true},  {0, 4, true},   {0, 8, true},  {0, 16, true}, {2, 8, false},  {2, 16, false},
        {2, 8, true},  {2, 16, true},  {3, 1, false}, {3, 2, false}, {3, 4, false},  {3, 8, false},
        {3, 1, true},  {3, 2, true},   {3, 4, true},  {3, 8, true},  {4, 8, false},  {4, 16, false},
        {6, 8, false}, {6, 16, false},
    };
    for (const PngCase& test : cases) {
        // Interlacing changes the order of the data and not the picture, so the same expectation
        // serves both files.
        for (const bool interlaced : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "colour type " << test.colourType << ", depth " << test.depth
                         << (test.keyed ? ", tRNS" : "") << (interlaced ? ", interlaced" : ""));
            auto [recipe, expected] = MakePng(test);
            recipe.interlaced = interlaced;
            const auto image = Read(Png(recipe));
            ASSERT_TRUE(image) << image.Reason();
            // One step of leeway leaves room for a decoder that rounds differently when it scales
            // or premultiplies.
            EXPECT_EQ(Mismatch(*image, {kPngWidth, kPngHeight}, expected, 1), "");
        }
    }
}

// Decodes one JPEG after each of two others and wants the same pixels both times. It uses
// ReadBytes() because the noise of Read() is PNG and BMP, which would not pass through a JPEG
// decoder's own buffers.
TEST_F(PictureCorpusTest, AJpegReducedWhileDecodedKeepsOnlyPixelsItWrote) {
    const auto photo = [](int shade) {
        // The shade moves the red channel alone; size and quality stay the same, so the decoder
        // has the same amount of data to hold for each photo.
        QImage image(301, 201, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, qRgb((x * 7 + shade) % 256, y * 3 % 256, (x + y) % 256));
            }
        }
        return Encoded(image, "JPEG", 90);
    };
    const QByteArray jpeg = photo(0);
    // Reduced by 3/8, 1/4 or 1/2 while decoded, 301 pixels would end inside a pixel. Each read
    // follows a JPEG of the same size, whose leftovers the decoder's own buffers would hold.
    for (const int longestEdge : {100, 30, 150}) {
        SCOPED_TRACE(longestEdge);
        std::vector<std::vector<Pixel>> reads;
        for (const int shade : {60, 200}) {
            // Read with the same longest edge as the picture under test, so that the reduction and
            // the buffers match as well.
            ASSERT_TRUE(ReadBytes(photo(shade), longestEdge));
            const auto image = ReadBytes(jpeg, longestEdge);
            ASSERT_TRUE(image) << image.Reason();
            // The photo is wider than high, so its width is the edge that gets the requested
            // length.
            EXPECT_EQ(image->Width(), longestEdge);
            // The pixels are copied out because the image itself is gone at the end of this pass.
            reads.emplace_back(image->Pixels().begin(), image->Pixels().end());
        }
        EXPECT_EQ(reads.front(), reads.back());
    }
}

// ---------------------------------------------------------------------------------------------
// EXIF orientation, in each format that carries it.

/// Red, green, blue and white quarters, wider than high, as the picture is meant to be seen.
QImage Quarters() {
    // Four different corner colours make the eight orientations distinguishable: no turn or
    // mirroring leaves the arrangement as it was.
    QImage image(48, 32, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 24, 16, Qt::red);
    painter.fillRect(24, 0, 24, 16, Qt::green);
    painter.fillRect(0, 16, 24, 16, Qt::blue);
    painter.fillRect(24, 16, 24, 16, Qt::white);
    return image;
}

/// How a camera stores the upright picture under each orientation, by the definitions of EXIF:
/// 6, for one, stores the right-hand side of the scene as its first row.
QImage Stored(const QImage& upright, int orientation) {
    // Qt turns clockwise for positive angles, as its y axis points down. Turning by 270 is
    // therefore a quarter turn to the left, which brings the right-hand side to the top.
    const auto turned = [&upright](int degrees) {
        return upright.transformed(QTransform().rotate(degrees));
    };
    switch (orientation) {
        case 2:
            return upright.mirrored(true, false);
        case 3:
            return turned(180);
        case 4:
            return upright.mirrored(false, true);
        // A right turn followed by a left-right mirroring swaps x and y, so the stored rows are
        // the scene's columns from the left. Orientations 5 to 8 all exchange width and height.
        case 5:
            return turned(90).mirrored(true, false);
        case 6:
            return turned(270);
        case 7:
            return turned(270).mirrored(true, false);
        case 8:
            return turned(90);
        default:
            return upright;
    }
}

// Stores one picture in the eight ways EXIF defines, in four containers and both byte orders, and
// expects the same upright picture back.
TEST_F(PictureCorpusTest, EveryFormatComesUprightByItsExifOrientation) {
    const QImage upright = Quarters();
    // Orientation 6 keeps the scene's right-hand column as the stored top row.
    ASSERT_EQ(Stored(upright, 6).pixel(0, 0), upright.pixel(47, 0));
    // These two checks test Stored() itself. Were 6 and 8 exchanged there, a reader with the same
    // mistake would pass the loop below.
    ASSERT_EQ(Stored(upright, 8).pixel(0, 0), upright.pixel(0, 31));
    const std::pair<const char*, std::function<QByteArray(const QImage&, const QByteArray&)>>
        formats[] = {
            {"JPEG",
             [](const QImage& stored, const QByteArray& tiff) {
                 // The length is given because the literal contains zero bytes, at the first of
                 // which a plain conversion would stop.
                 return WithSegment(Encoded(stored, "JPEG", 95), 0xE1,
                                    QByteArray("Exif\0\0", 6) + tiff);
             }},
            {"PNG",
             [](const QImage& stored, const QByteArray& tiff) {
                 // Offset 33 is just after the header chunk: 8 bytes of signature, then 4 of
                 // length, 4 of type, 13 of data and 4 of checksum.
                 return Encoded(stored, "PNG").insert(33, Chunk("eXIf", tiff));
             }},
            {"PNG, EXIF after the pixels",
             [](const QImage& stored, const QByteArray& tiff) {
                 QByteArray png = Encoded(stored, "PNG");
                 // The closing IEND chunk has no data and takes 12 bytes, so this puts the EXIF
                 // behind the pixels. A reader learns of the orientation only after it has met the
                 // whole picture.
                 return png.insert(png.size() - 12, Chunk("eXIf", tiff));
             }},
            {"WebP",
             [](const QImage& stored, const QByteArray& tiff) {
                 // The size handed over is the stored one, which is 32 x 48 for the orientations
                 // that turn the picture on its side.
                 return ExtendedWebp(Encoded(stored, "WEBP", 100), stored.size(), {}, tiff);
             }},
        };
    for (const auto& [name, make] : formats) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            for (const bool little : {false, true}) {
                SCOPED_TRACE(testing::Message() << name << ", orientation " << orientation
                                                << (little ? ", little-endian" : ""));
                const auto image =
                    Read(make(Stored(upright, orientation), ExifOrientation(orientation, little)));
                ASSERT_TRUE(image) << image.Reason();
                // Upright size for every orientation, including those stored higher than wide. The
                // extra parentheses keep the macro from splitting its argument at the comma.
                ASSERT_EQ(image->Size(), (PixelSize{48, 32}));
                // The middle of each quarter, away from the edges where lossy compression blends
                // the colours.
                for (const QPoint at :
                     {QPoint(12, 8), QPoint(36, 8), QPoint(12, 24), QPoint(36, 24)}) {
                    const Pixel got = image->Row(at.y())[at.x()];
                    const QRgb want = upright.pixel(at);
                    // The leeway is wide because of JPEG, yet cannot confuse two quarters: any two
                    // of their colours differ by 255 in some channel.
                    EXPECT_NEAR(qRed(got), qRed(want), 40) << at.x() << "," << at.y();
                    EXPECT_NEAR(qGreen(got), qGreen(want), 40) << at.x() << "," << at.y();
                    EXPECT_NEAR(qBlue(got), qBlue(want), 40) << at.x() << "," << at.y();
                }
            }
        }
    }
}

/// Cells of many shades, each a few pixels across and edged sharply, with some translucent: a
/// reduction whose grid lies a pixel off averages other pixels together and shows it.
QImage Cells(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The same shade across each cell of 3 x 2 pixels, a different one from the next.
            const auto cell =
                static_cast<std::uint32_t>((x / 3) * 7919 + (y / 2) * 104729) * 2654435761U;
            // The multiplication wraps at 32 bits and mixes the cell's position best into the
            // upper bits, so the top byte is taken as the shade.
            const int shade = static_cast<int>(cell >> 24);
            image.setPixel(
                x, y,
                qRgba(shade, 255 - shade, (shade * 3) % 256, (x / 3 + y / 2) % 5 == 0 ? 128 : 255));
        }
    }
    return image;
}

// Compares reduced pictures with each other rather than with a computed one. The copy with
// orientation 1 sets the standard for its format, and the seven turned copies have to match it, so
// a reduction that rounds towards one side of the stored picture shows up.
TEST_F(PictureCorpusTest, AReducedPictureIsTheSameWhateverItsExifOrientation) {
    constexpr int kLongestEdge = 60;
    const struct {
        const char* name;
        std::function<QByteArray(const QImage&, int)> make;
        /// Two JPEGs of one scene differ a little, their blocks lying differently on it; so do
        /// two WebPs reduced by their own decoder.
        int leeway;
    } formats[] = {
        {"JPEG",
         [](const QImage& stored, int orientation) {
             // Grey leaves a JPEG without colour planes, so the coarser grid on which those are
             // often stored plays no part in the comparison. The translucency of the cells is
             // dropped as well, as JPEG has none.
             return WithExif(
                 Encoded(stored.convertToFormat(QImage::Format_Grayscale8), "JPEG", 100),
                 orientation);
         },
         2},
        {"PNG",
         [](const QImage& stored, int orientation) {
             return Encoded(stored, "PNG").insert(33, Chunk("eXIf", ExifOrientation(orientation)));
         },
         0},
        {"PNG, EXIF after the pixels",
         [](const QImage& stored, int orientation) {
             QByteArray png = Encoded(stored, "PNG");
             return png.insert(png.size() - 12, Chunk("eXIf", ExifOrientation(orientation)));
         },
         0},
        {"WebP",
         [](const QImage& stored, int orientation) {
             return ExtendedWebp(Encoded(stored, "WEBP", 100), stored.size(), {},
                                 ExifOrientation(orientation));
         },
         1},
    };
    // Neither size is a multiple of the longest edge, nor of a JPEG's blocks: the JPEG decoder
    // reduces the first as it decodes, and the second, of odd edges, only afterwards.
    for (const QSize size : {QSize(212, 140), QSize(203, 137)}) {
        // Both sizes come out as 60 x 40: 140 * 60 / 212 is 39.6 and 137 * 60 / 203 is 40.5 less a
        // hair, so each rounds to 40.
        const QImage upright = Cells(size);
        for (const auto& [name, make, leeway] : formats) {
            const auto twin = Read(make(upright, 1), kLongestEdge);
            ASSERT_TRUE(twin) << twin.Reason();
            ASSERT_EQ(twin->Size(), (PixelSize{60, 40}));
            // Copied once per format and size, to be compared with the seven other orientations.
            const std::vector<Pixel> want(twin->Pixels().begin(), twin->Pixels().end());
            for (int orientation = 2; orientation <= 8; ++orientation) {
                SCOPED_TRACE(testing::Message()
                             << name << " of " << size.width() << "x" << size.height()
                             << ", orientation " << orientation);
                const auto image =
                    Read(make(Stored(upright, orientation), orientation), kLongestEdge);
                ASSERT_TRUE(image) << image.Reason();
                EXPECT_EQ(Mismatch(*image, twin->Size(), want, leeway), "");
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Colour profiles of each version, and one that Qt's colour spaces cannot read.

TEST_F(PictureCorpusTest, EveryProfileBringsItsColoursToSRgb) {
    const QRgb stored = qRgb(0xE0, 0x40, 0x30);
    // What Qt's own engine makes of the colour in Display P3, as the expectation.
    const QRgb want = QColorSpace(QColorSpace::DisplayP3)
                          .transformationToColorSpace(QColorSpace::SRgb)
                          .map(stored);
    // Makes sure that the test can fail. The checks below allow 4 steps a channel, at most 8 for
    // red and green together, so a reader that ignored the profile could not pass with a shift of
    // more than 20.
    ASSERT_GT(std::abs(qGreen(want) - qGreen(stored)) + std::abs(qRed(want) - qRed(stored)), 20);
    const QByteArray table = DisplayP3TableProfile();
    // Keeps the third case meaningful: it is there for a profile that QColorSpace rejects. A Qt
    // that accepts the table profile stops the test here.
    ASSERT_FALSE(QColorSpace::fromIccProfile(table).isValid()) << "Qt reads this profile";
    const std::pair<const char*, QByteArray> profiles[] = {
        {"version 2", DisplayP3Profile(2.1)},
        {"version 4", DisplayP3Profile(4.3)},
        {"a table", table},
    };
    QImage flat(16, 16, QImage::Format_RGB32);
    flat.fill(stored);
    const std::pair<const char*, std::function<QByteArray(const QByteArray&)>> formats[] = {
        {"PNG",
         [](const QByteArray& icc) {
             // Four pixels of three samples each, filled below with the colour in `stored`.
             PngRecipe recipe = Recipe(2, 2, 2, 8, std::vector<std::uint16_t>(12));
             for (std::size_t at = 0; at < recipe.samples.size(); at += 3) {
                 recipe.samples[at] = 0xE0, recipe.samples[at + 1] = 0x40,
                 recipe.samples[at + 2] = 0x30;
             }
             // An iCCP chunk holds a name, a zero byte, the compression method 0 and then a zlib
             // stream. qCompress() puts four bytes of length ahead of its stream, which mid(4)
             // removes.
             recipe.before = Chunk("iCCP", QByteArray("P3\0\0", 4) + qCompress(icc).mid(4));
             return Png(recipe);
         }},
        {"JPEG",
         [&flat](const QByteArray& icc) {
             // The table profile is larger than a segment holds, so it is spread over several.
             return WithProfile(Encoded(flat, "JPEG", 100), icc);
         }},
        {"WebP",
         [&flat](const QByteArray& icc) {
             return ExtendedWebp(Encoded(flat, "WEBP", 100), flat.size(), icc, {});
         }},
        {"BMP",
         [](const QByteArray& icc) {
             // A version 5 header that embeds its profile after the pixels.
             QByteArray header = InfoHeader(124, 2, 2, 24);
             PutLittle(header, 56, 0x4D424544);
             // The profile's place is counted from the start of this header: 124 bytes of header
             // and 16 of pixels, as the two rows below take 8 bytes each. Changing the rows means
             // changing this number.
             PutLittle(header, 112, 124 + 16);
             PutLittle(header, 116, icc.size());
             // Two pixels in the order blue, green, red, and two zero bytes that pad the 6 bytes
             // to a multiple of four.
             const QByteArray row = QByteArray::fromHex("3040e03040e00000");
             return Bmp({header, {}, row + row + icc});
         }},
    };
    for (const auto& [format, make] : formats) {
        for (const auto& [kind, icc] : profiles) {
            SCOPED_TRACE(testing::Message() << format << " with " << kind);
            const auto image = Read(make(icc));
            ASSERT_TRUE(image) << image.Reason();
            // The picture is of a single colour, so one pixel is enough.
            const Pixel got = image->Pixels().front();
            EXPECT_NEAR(qRed(got), qRed(want), 4);
            EXPECT_NEAR(qGreen(got), qGreen(want), 4);
            EXPECT_NEAR(qBlue(got), qBlue(want), 4);
        }
    }
}

// With inverted inks each colour is its channel scaled by black. In the second case, 200 * 128 /
// 255 is 100, 100 * 128 / 255 is 50 and 255 * 128 / 255 is 128; in the third, black at 0 takes
// everything to 0.
TEST_F(PictureCorpusTest, ACmykJpegWithoutAProfileMixesItsInks) {
    // Stored inverted, as the Adobe segment says: 255 is no ink.
    const std::pair<std::array<std::uint8_t, 4>, QRgb> cases[] = {
        {{200, 100, 255, 255}, qRgb(200, 100, 255)},
        {{200, 100, 255, 128}, qRgb(100, 50, 128)},
        {{255, 255, 255, 0}, qRgb(0, 0, 0)},
    };
    for (const auto& [stored, want] : cases) {
        const std::uint8_t inks[4] = {stored[0], stored[1], stored[2], stored[3]};
        const auto image = Read(CmykJpeg({16, 16}, inks));
        ASSERT_TRUE(image) << image.Reason();
        const Pixel got = image->Pixels().front();
        EXPECT_NEAR(qRed(got), qRed(want), 3);
        EXPECT_NEAR(qGreen(got), qGreen(want), 3);
        EXPECT_NEAR(qBlue(got), qBlue(want), 3);
        EXPECT_EQ(qAlpha(got), 255);
    }
}

// Damages the checksum of one chunk at a time. A broken text chunk must not cost the picture,
// while broken pixel data must be refused.
TEST_F(PictureCorpusTest, APngLosesADamagedExtraButNotDamagedPixels) {
    PngRecipe recipe = Recipe(1, 1, 2, 8, {0x40, 0x80, 0xC0});
    recipe.before = Chunk("tEXt", QByteArray("Title\0A photo", 13));
    const QByteArray whole = Png(recipe);
    // Flips one bit of a checksum and leaves the chunk's data whole, so nothing but the checksum
    // test can notice. The chunk type must occur in the file, as the search result is used
    // unchecked.
    const auto damaged = [&whole](const char* type) {
        QByteArray bytes = whole;
        // The last byte of the chunk's checksum.
        const qsizetype at = bytes.indexOf(type) + 4;
        // `at` is the start of the chunk's data, with the type and the length in the 8 bytes
        // before it. For tEXt the length is 13, the checksum fills at + 13 to at + 16, and at +
        // length + 3 is its last byte.
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at - 8);
        bytes[at + length + 3] = static_cast<char>(bytes[at + length + 3] ^ 1);
        return bytes;
    };
    const auto text = Read(damaged("tEXt"));
    ASSERT_TRUE(text) << text.Reason();
    EXPECT_EQ(text->Pixels().front(), 0xFF4080C0);
    EXPECT_EQ(ReadBytes(damaged("IDAT")).Reason(), "the file is damaged");
}

TEST_F(PictureCorpusTest, APngGammaOtherThanSRgbsIsConverted) {
    // Reads a single pixel whose file states the given gamma. PNG stores that as the gamma times
    // 100000, high byte first, so 45455 is 1 / 2.2 and 100000 is linear light.
    const auto readWith = [this](std::uint32_t gamma) {
        PngRecipe recipe = Recipe(1, 1, 2, 8, {0x40, 0x80, 0xC0});
        QByteArray value(4, 0);
        qToBigEndian(gamma, value.data());
        recipe.before = Chunk("gAMA", value);
        return Read(Png(recipe))->Pixels().front();
    };
    // The power part of the sRGB curve. The straight part near black is left out, which holds as
    // long as the input is above about 0.003; the smallest here is 0x40 / 255, about 0.25, which
    // gives 137.
    const auto sRgb = [](double linear) {
        return static_cast<int>(std::lround(255 * (1.055 * std::pow(linear, 1 / 2.4) - 0.055)));
    };
    EXPECT_EQ(readWith(45455), 0xFF4080C0) << "a gamma of 1 / 2.2 stands for sRGB";
    const Pixel linear = readWith(100000);
    EXPECT_NEAR(qRed(linear), sRgb(0x40 / 255.0), 1);
    EXPECT_NEAR(qGreen(linear), sRgb(0x80 / 255.0), 1);
    EXPECT_NEAR(qBlue(linear), sRgb(0xC0 / 255.0), 1);
}

// ---------------------------------------------------------------------------------------------
// BMP: every header kind and depth, run-length codes that skip pixels, and a file cut short.

constexpr int kBmpWidth = 5;
// With five pixels a row, all depths but 32 bits need padding: 24 bits make 15 bytes and one of
// padding. Three rows give a middle one that stays in place when the picture is flipped.
constexpr int kBmpHeight = 3;

// Colour before premultiplying, in ints so that shifting and scaling need no casts on the way.
struct Straight {
    int r, g, b, a;
};

// Stays within a byte for the whole 5 x 3 picture: red 20 to 180, green 30 to 170, blue 80 to 200,
// alpha 10 to 240. Alpha is never 0 or 255, so a reader that ignores it is caught. A larger
// picture would need other factors.
Straight ColourAt(int x, int y) {
    return {40 * x + 20, 70 * y + 30, 200 - 30 * x, 50 * x + 15 * y + 10};
}
// Counts the pixels in reading order and starts again after seven, so the result is 0 to 6, the
// entries that the shortened palettes hold.
int IndexAt(int x, int y) {
    return (x + 5 * y) % 7;
}
Straight PaletteColour(int index) {
    return {index * 30, 255 - index * 20, index * 11, 255};
}

/// The rows of the file, bottom first unless `topDown`, each padded to four bytes.
QByteArray BmpRows(int bits, const std::function<std::uint32_t(int, int)>& value,
                   bool topDown = false) {
    QByteArray rows;
    for (int row = 0; row < kBmpHeight; ++row) {
        // The row being written is `row` and the row it shows is `y`. Bottom up, the first one
        // written is y = 2.
        const int y = topDown ? row : kBmpHeight - 1 - row;
        QByteArray bytes;
        std::uint32_t pending = 0;
        int pendingBits = 0;
        for (int x = 0; x < kBmpWidth; ++x) {
            // Whole bytes go out lowest first, which turns 0xRRGGBB into blue, green, red.
            if (bits >= 8) {
                bytes += Little(value(x, y), bits / 8);
                continue;
            }
            // The leftmost pixel ends up in the highest bits. Depths 1, 2 and 4 divide 8 evenly,
            // so the count reaches exactly 8 and no pixel straddles two bytes.
            pending = pending << bits | value(x, y);
            pendingBits += bits;
            if (pendingBits == 8) {
                bytes += static_cast<char>(pending), pending = 0, pendingBits = 0;
            }
        }
        // Moves a last, partly filled byte up to its high end: five pixels of one bit are shifted
        // by 3.
        if (pendingBits > 0) {
            bytes += static_cast<char>(pending << (8 - pendingBits));
        }
        // The outer modulo turns a padding of 4 into none. 15 bytes get 1, 20 bytes get 0.
        rows += bytes + QByteArray((4 - bytes.size() % 4) % 4, '\0');
    }
    return rows;
}

// Entries are blue, green, red, with a zero fourth byte unless the table is of the core header's
// three-byte kind. Entries past the sixth may wrap when cast, but no pixel refers to them.
QByteArray PaletteTable(int entries, int entryBytes) {
    QByteArray table;
    for (int i = 0; i < entries; ++i) {
        const Straight c = PaletteColour(i);
        table.append(static_cast<char>(c.b)).append(static_cast<char>(c.g));
        table.append(static_cast<char>(c.r));
        if (entryBytes == 4) {
            table += '\0';
        }
    }
    return table;
}

QByteArray Masks(std::initializer_list<std::uint32_t> masks) {
    QByteArray bytes;
    for (const std::uint32_t mask : masks) {
        bytes += Little(mask);
    }
    return bytes;
}

// Goes through the picture from the top, whichever way the file stores its rows, so the same
// expectation serves bottom-up and top-down files.
std::vector<Pixel> Expected(const std::function<Straight(int, int)>& colour) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < kBmpHeight; ++y) {
        for (int x = 0; x < kBmpWidth; ++x) {
            const Straight c = colour(x, y);
            pixels.push_back(Premultiplied(c.r, c.g, c.b, c.a));
        }
    }
    return pixels;
}

Straight Opaque(Straight c) {
    return {c.r, c.g, c.b, 255};
}
// Widens a value of 0 to `most` to the range 0 to 255, rounded to the nearest: 2 of 31 gives (510
// + 15) / 31 = 16.
int Scaled(int value, int most) {
    return (value * 255 + most / 2) / most;
}

// One file with the pixels it must give. The name serves only to tell which case failed.
struct BmpCase {
    const char* name;
    QByteArray file;
    std::vector<Pixel> pixels;
};

/// Palette pictures, with each kind of header.
std::vector<BmpCase> IndexedBmpCases() {
    const auto indexed = [](int bits, int infoBytes, int entryBytes, bool topDown) {
        // One bit allows 2 entries and two bits 4; deeper pictures make do with 7.
        const int entries = std::min(1 << bits, 7);
        QByteArray header =
            InfoHeader(infoBytes, kBmpWidth, topDown ? -kBmpHeight : kBmpHeight, bits);
        // The core header has no count, so its table is whole.
        if (infoBytes >= 36) {
            // The count at offset 32 tells a reader that the table is shorter than the depth
            // allows. Without it the reader would take the first pixels for palette entries. The
            // field ends at byte 36, hence the condition.
            PutLittle(header, 32, entries);
        }
        const int tableEntries = infoBytes == 12 ? 1 << bits : entries;
        // The modulo by the depth keeps an index within its bits: at depth 1, index 5 becomes 1.
        // File and expectation use the same function.
        const auto index = [bits](int x, int y) { return IndexAt(x, y) % (1 << bits) % 7; };
        return BmpCase{
            "",
            Bmp({header, PaletteTable(tableEntries, entryBytes), BmpRows(bits, index, topDown)}),
            Expected([&](int x, int y) { return PaletteColour(index(x, y)); })};
    };
    std::vector<BmpCase> cases;
    const std::tuple<const char*, int, int, int, bool> kinds[] = {
        {"core, 8-bit palette", 8, 12, 3, false},
        {"OS/2 second kind, 4-bit palette", 4, 64, 4, false},
        {"V3, 1-bit palette", 1, 40, 4, false},
        {"V3, 2-bit palette", 2, 40, 4, false},
        {"V3, 4-bit palette", 4, 40, 4, false},
        {"V3, 8-bit palette", 8, 40, 4, false},
        {"V5, 8-bit palette, top-down", 8, 124, 4, true},
    };
    for (const auto& [name, bits, infoBytes, entryBytes, topDown] : kinds) {
        BmpCase made = indexed(bits, infoBytes, entryBytes, topDown);
        made.name = name;
        cases.push_back(std::move(made));
    }
    return cases;
}

// How each depth stores ColourAt(), and what a decoder makes of it.
std::uint32_t Bgr(int x, int y) {
    const Straight c = ColourAt(x, y);
    // Blue is in the lowest byte and so comes first in the file.
    return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
}

// Also used for files that declare no alpha, where the fourth byte must be ignored instead of
// making the picture translucent.
std::uint32_t Bgra(int x, int y) {
    const Straight c = ColourAt(x, y);
    return static_cast<std::uint32_t>(c.a << 24 | c.r << 16 | c.g << 8 | c.b);
}

// Keeps the upper five bits of each channel and leaves bit 15 zero. ColourAt(0, 0) is 20, 30, 200,
// which becomes 2, 3, 25 and is stored as 0x0879.
std::uint32_t FiveBits(int x, int y) {
    const Straight c = ColourAt(x, y);
    return static_cast<std::uint32_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | c.b >> 3);
}

// Green has six bits here: its 30 becomes 7, and the pixel is stored as 0x10F9.
std::uint32_t FiveSixFive(int x, int y) {
    const Straight c = ColourAt(x, y);
    return static_cast<std::uint32_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | c.b >> 3);
}

// The expectation starts from the cut-down values, since the lost bits cannot come back: red 20 is
// stored as 2 and returns as 16.
Straight AsFiveBits(int x, int y) {
    const Straight c = ColourAt(x, y);
    return {Scaled(c.r >> 3, 31), Scaled(c.g >> 3, 31), Scaled(c.b >> 3, 31), 255};
}

Straight AsFiveSixFive(int x, int y) {
    const Straight c = ColourAt(x, y);
    return {Scaled(c.r >> 3, 31), Scaled(c.g >> 2, 63), Scaled(c.b >> 3, 31), 255};
}

/// Pictures of direct colour, with each kind of header and mask.
std::vector<BmpCase> DirectBmpCases() {
    const auto expectFive = Expected(AsFiveBits);
    const auto expectFiveSixFive = Expected(AsFiveSixFive);
    const auto opaque = Expected([](int x, int y) { return Opaque(ColourAt(x, y)); });
    const auto withAlpha = Expected(ColourAt);
    const QByteArray argbMasks = Masks({0xFF0000, 0xFF00, 0xFF, 0xFF000000});
    // Headers of 56 bytes and more have room for the four masks at offset 40, so none follow the
    // header. The 40-byte header has no such room, and its cases pass the masks to Bmp() as a
    // separate part.
    const auto masked = [&](int infoBytes) {
        QByteArray header = InfoHeader(infoBytes, kBmpWidth, kBmpHeight, 32, 3);
        header.replace(40, 16, argbMasks);
        return Bmp({header, {}, BmpRows(32, Bgra)});
    };
    // Twelve bytes of masks from offset 40 fill this header to its end, which leaves no place for
    // an alpha mask.
    QByteArray fiftyTwo = InfoHeader(52, kBmpWidth, kBmpHeight, 16, 3);
    fiftyTwo.replace(40, 12, Masks({0xF800, 0x07E0, 0x001F}));

    std::vector<BmpCase> cases = {
        {"core, 24 bits", Bmp({InfoHeader(12, kBmpWidth, kBmpHeight, 24), {}, BmpRows(24, Bgr)}),
         opaque},
        {"V3, 16 bits as 5-5-5",
         Bmp({InfoHeader(40, kBmpWidth, kBmpHeight, 16), {}, BmpRows(16, FiveBits)}), expectFive},
        {"V3, 16 bits by masks 5-6-5",
         Bmp({InfoHeader(40, kBmpWidth, kBmpHeight, 16, 3), Masks({0xF800, 0x07E0, 0x001F}),
              BmpRows(16, FiveSixFive)}),
         expectFiveSixFive},
        {"V3, 24 bits", Bmp({InfoHeader(40, kBmpWidth, kBmpHeight, 24), {}, BmpRows(24, Bgr)}),
         opaque},
        {"V3, 24 bits, top-down",
         Bmp({InfoHeader(40, kBmpWidth, -kBmpHeight, 24), {}, BmpRows(24, Bgr, true)}), opaque},
        {"V3, 32 bits whose fourth byte is unused",
         Bmp({InfoHeader(40, kBmpWidth, kBmpHeight, 32), {}, BmpRows(32, Bgra)}), opaque},
        {"V3, 32 bits by masks with alpha",
         Bmp({InfoHeader(40, kBmpWidth, kBmpHeight, 32, 6), argbMasks, BmpRows(32, Bgra)}),
         withAlpha},
        {"52-byte header, 16 bits 5-6-5", Bmp({fiftyTwo, {}, BmpRows(16, FiveSixFive)}),
         expectFiveSixFive},
        {"56-byte header, 32 bits with alpha", masked(56), withAlpha},
        {"V4, 32 bits with alpha", masked(108), withAlpha},
        {"V5, 32 bits with alpha", masked(124), withAlpha},
    };
    return cases;
}

TEST_F(PictureCorpusTest, EveryKindOfBmpGivesItsOwnPixels) {
    std::vector<BmpCase> cases = DirectBmpCases();
    std::ranges::move(IndexedBmpCases(), std::back_inserter(cases));
    for (const BmpCase& test : cases) {
        SCOPED_TRACE(test.name);
        const auto image = Read(test.file);
        ASSERT_TRUE(image) << image.Reason();
        // Five and six bit values may be widened by division or by repeating bits, which can
        // differ by one step.
        EXPECT_EQ(Mismatch(*image, {kBmpWidth, kBmpHeight}, test.pixels, 1), "");
    }
}

// Run-length codes can jump over pixels and a file can end early. What was never written must come
// out as 0, not as palette entry 0 and not as leftovers.
TEST_F(PictureCorpusTest, PixelsThatABmpLeavesUnwrittenAreTransparent) {
    const Pixel clear = 0;
    const auto colour = [](int index) {
        const Straight c = PaletteColour(index);
        return Premultiplied(c.r, c.g, c.b, 255);
    };
    QByteArray rle8Header = InfoHeader(40, kBmpWidth, kBmpHeight, 8, 1);
    PutLittle(rle8Header, 32, 7);
    QByteArray rle4Header = InfoHeader(40, kBmpWidth, kBmpHeight, 4, 2);
    PutLittle(rle4Header, 32, 7);
    // A header of 56 bytes has an alpha mask, which a palette picture has no use for.
    QByteArray rle4Masked = InfoHeader(56, kBmpWidth, kBmpHeight, 4, 2);
    PutLittle(rle4Masked, 32, 7);
    PutLittle(rle4Masked, 52, 0xF000);
    // Bottom line: a run of three, then a skip up and to the right; one pixel there, and the
    // line's end. Top line: a skip of one, three pixels as they are, and the picture's end.
    const QByteArray rle8 =
        QByteArray::fromHex("0301 00020101 0104 0000 00020100 000302030200 0001");
    // The same in four bits: a run alternates its two indices, and a literal packs two a byte.
    const QByteArray rle4 = QByteArray::fromHex("0312 00020101 0144 0000 00020100 00032320 0001");
    // Traced from the bottom: three pixels of entry 1 end at x = 3, the skip of one right and one
    // up leads to x = 4 in the middle row, and entry 4 goes there. After the line's end a skip of
    // one leads to x = 1 in the top row, where 2, 3, 2 follow.
    const std::vector<Pixel> rle8Pixels = {clear,     colour(2), colour(3), colour(2), clear,
                                           clear,     clear,     clear,     clear,     colour(4),
                                           colour(1), colour(1), colour(1), clear,     clear};
    std::vector<Pixel> rle4Pixels = rle8Pixels;
    // Pixel 11 is the second of the bottom row. In four bits the run 0x12 alternates 1, 2, 1,
    // where the 8-bit run repeats 1.
    rle4Pixels[11] = colour(2);
    const QByteArray whole24 = BmpRows(24, [](int x, int y) {
        const Straight c = ColourAt(x, y);
        return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
    });
    // The header's length is the file's, but the pixels stop two bytes into the middle row's
    // third pixel.
    const QByteArray cut =
        Bmp({InfoHeader(40, kBmpWidth, kBmpHeight, 24), {}, whole24.left(16 + 8)});
    std::vector<Pixel> cutPixels(kBmpWidth * kBmpHeight, clear);
    // Row 2 is the first in the file, and its 16 bytes are all there.
    for (int x = 0; x < kBmpWidth; ++x) {
        const Straight c = ColourAt(x, 2);
        cutPixels[2 * kBmpWidth + x] = Premultiplied(c.r, c.g, c.b, 255);
    }
    // The 8 bytes after it hold two whole pixels and two thirds of another. The incomplete one
    // counts as unwritten, even though its blue and green are present.
    for (int x = 0; x < 2; ++x) {
        const Straight c = ColourAt(x, 1);
        cutPixels[kBmpWidth + x] = Premultiplied(c.r, c.g, c.b, 255);
    }
    const std::tuple<const char*, QByteArray, std::vector<Pixel>> cases[] = {
        {"RLE8", Bmp({rle8Header, PaletteTable(7, 4), rle8}), rle8Pixels},
        {"RLE4", Bmp({rle4Header, PaletteTable(7, 4), rle4}), rle4Pixels},
        {"RLE4, with an alpha mask", Bmp({rle4Masked, PaletteTable(7, 4), rle4}), rle4Pixels},
        {"cut short", cut, cutPixels},
    };
    for (const auto& [name, file, pixels] : cases) {
        SCOPED_TRACE(name);
        const auto image = Read(file);
        ASSERT_TRUE(image) << image.Reason();
        // No leeway: these colours are stored at 8 bits a channel and are either opaque or clear,
        // so nothing is rounded.
        EXPECT_EQ(Mismatch(*image, {kBmpWidth, kBmpHeight}, pixels, 0), "");
    }
}

/// A picture of 16 bits a pixel by masks, in the 56-byte header that adds an alpha mask.
QByteArray SixteenBitBmp(std::initializer_list<std::uint32_t> masks,
                         const std::function<std::uint32_t(int, int)>& value, bool topDown) {
    QByteArray header = InfoHeader(56, kBmpWidth, topDown ? -kBmpHeight : kBmpHeight, 16, 3);
    // Takes the place of 16 bytes, so four masks have to be passed, alpha last; with fewer the
    // header would shrink and no longer match its stated length.
    header.replace(40, 16, Masks(masks));
    return Bmp({header, {}, BmpRows(16, value, topDown)});
}

// Two kinds of misleading header: a file length that does not fit the data, and an alpha mask over
// pixels whose alpha is zero everywhere. The second must show as opaque, but a single pixel with
// alpha set is enough to make the mask count for the whole picture.
TEST_F(PictureCorpusTest, ABmpShowsWhatItHoldsWhateverItsHeaderSays) {
    const auto opaque = Expected([](int x, int y) { return Opaque(ColourAt(x, y)); });
    const QByteArray rows = BmpRows(24, Bgr);
    const QByteArray topDownRows = BmpRows(24, Bgr, true);
    const QByteArray header = InfoHeader(40, kBmpWidth, kBmpHeight, 24);
    // 14 bytes of file header, 40 of picture header and 3 rows of 16 make 102. The cut files keep
    // this number although they hold fewer bytes.
    const int size = static_cast<int>(14 + header.size() + rows.size());
    // Cut two bytes into the third pixel of the second row that the file stores.
    const auto cut = [&](int firstRow, int secondRow) {
        std::vector<Pixel> pixels(kBmpWidth * kBmpHeight, 0);
        for (int x = 0; x < kBmpWidth; ++x) {
            pixels[firstRow * kBmpWidth + x] = opaque[firstRow * kBmpWidth + x];
            // Rows are given in stored order, so the bottom-up file passes 2 and 1 and the
            // top-down file 0 and 1.
            pixels[secondRow * kBmpWidth + x] = x < 2 ? opaque[secondRow * kBmpWidth + x] : 0;
        }
        return pixels;
    };
    const auto fourBits = Expected([](int x, int y) {
        const Straight c = ColourAt(x, y);
        return Straight{Scaled(c.r >> 4, 15), Scaled(c.g >> 4, 15), Scaled(c.b >> 4, 15), 255};
    });
    // The upper four bits stay zero, which is where the mask of these files looks for alpha.
    const auto fourFourFour = [](int x, int y) {
        const Straight c = ColourAt(x, y);
        return static_cast<std::uint32_t>((c.r >> 4) << 8 | (c.g >> 4) << 4 | c.b >> 4);
    };
    // Alpha set in the middle pixel alone: the rest is transparent.
    const auto oneShown = [](int x, int y) {
        return FiveBits(x, y) | (x == 2 && y == 1 ? 0x8000 : 0);
    };
    std::vector<Pixel> onePixel(kBmpWidth * kBmpHeight, 0);
    // Pixel 7, at x = 2 and y = 1, keeps its colour at full alpha, because a one-bit alpha of 1
    // widens to 255.
    onePixel[kBmpWidth + 2] = Expected(AsFiveBits)[kBmpWidth + 2];
    const std::initializer_list<std::uint32_t> a1r5g5b5 = {0x7C00, 0x03E0, 0x001F, 0x8000};
    const std::initializer_list<std::uint32_t> a4r4g4b4 = {0x0F00, 0x00F0, 0x000F, 0xF000};
    const BmpCase cases[] = {
        {"length field 2 bytes over", Bmp({header, {}, rows, size + 2}), opaque},
        {"length field 2 bytes under", Bmp({header, {}, rows, size - 2}), opaque},
        {"length field zero", Bmp({header, {}, rows, 0}), opaque},
        {"cut short, bottom up", Bmp({header, {}, rows.left(16 + 8), size}), cut(2, 1)},
        {"cut short, top down",
         Bmp({InfoHeader(40, kBmpWidth, -kBmpHeight, 24), {}, topDownRows.left(16 + 8), size}),
         cut(0, 1)},
        {"A1 R5 G5 B5, alpha zero throughout", SixteenBitBmp(a1r5g5b5, FiveBits, false),
         Expected(AsFiveBits)},
        {"A1 R5 G5 B5, alpha zero throughout, top down", SixteenBitBmp(a1r5g5b5, FiveBits, true),
         Expected(AsFiveBits)},
        {"A4 R4 G4 B4, alpha zero throughout", SixteenBitBmp(a4r4g4b4, fourFourFour, false),
         fourBits},
        {"A4 R4 G4 B4, alpha zero throughout, top down",
         SixteenBitBmp(a4r4g4b4, fourFourFour, true), fourBits},
        {"A1 R5 G5 B5, alpha in one pixel", SixteenBitBmp(a1r5g5b5, oneShown, false), onePixel},
    };
    for (const BmpCase& test : cases) {
        SCOPED_TRACE(test.name);
        const auto image = Read(test.file);
        ASSERT_TRUE(image) << image.Reason();
        EXPECT_EQ(Mismatch(*image, {kBmpWidth, kBmpHeight}, test.pixels, 1), "");
    }
}

// ---------------------------------------------------------------------------------------------
// GIF: the first picture on its logical screen, and data that ends before the picture does.

std::vector<QRgb> GifColours() {
    return {qRgb(200, 30, 40), qRgb(20, 180, 60), qRgb(10, 40, 220), qRgb(250, 250, 250),
            qRgb(90, 60, 30)};
}

GifRecipe MakeGif(QSize screen, QRect frame) {
    GifRecipe recipe;
    recipe.screen = screen, recipe.frame = frame, recipe.colours = GifColours();
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Neighbours across differ by 3 and neighbours down by 4, modulo 5, so adjacent pixels
            // never share an entry and a shift by one is noticed. Indices are listed from the top
            // row down, also for an interlaced picture.
            recipe.indices.push_back(static_cast<std::uint8_t>((x * 3 + y * 4) % 5));
        }
    }
    return recipe;
}

/// What the screen shows: the pixels the data holds where the frame covers it, clear elsewhere.
std::vector<Pixel> GifPixels(const GifRecipe& recipe) {
    const QRect frame = recipe.frame;
    std::vector<Pixel> pixels(recipe.screen.width() * recipe.screen.height(), 0);
    // Counts pixels in the order of the data, not of the picture. For an interlaced file the two
    // differ, and `held` cuts off by the former.
    int stored = 0;
    for (const int y : GifRowOrder(frame.height(), recipe.interlaced)) {
        for (int x = 0; x < frame.width(); ++x, ++stored) {
            const QPoint at = frame.topLeft() + QPoint(x, y);
            const int index = recipe.indices[y * frame.width() + x];
            // A negative `held` means that the data is complete. Pixels beyond the screen are
            // dropped but still counted, as they take up room in the data all the same.
            if ((recipe.held < 0 || stored < recipe.held) && index != recipe.transparent &&
                QRect({}, recipe.screen).contains(at)) {
                const QRgb c = recipe.colours[index];
                pixels[at.y() * recipe.screen.width() + at.x()] =
                    Premultiplied(qRed(c), qGreen(c), qBlue(c), 255);
            }
        }
    }
    return pixels;
}

TEST_F(PictureCorpusTest, AGifShowsItsFirstPictureAndOnlyWhatItsDataWrote) {
    // The frame covers columns 3 to 8 and rows 2 to 6 of a 12 x 9 screen, so there is a clear
    // border on all four sides.
    GifRecipe placed = MakeGif({12, 9}, {3, 2, 6, 5});
    placed.transparent = 2;
    // Of the 6 x 5 frame only columns 5 to 7 and rows 3 to 5 lie on the screen.
    GifRecipe past = MakeGif({8, 6}, {5, 3, 6, 5});
    GifRecipe inRow = MakeGif({40, 60}, {0, 0, 40, 60});
    // 613 pixels: fifteen whole rows and 13 pixels of the next.
    inRow.held = 15 * 40 + 13;
    GifRecipe onePixel = inRow;
    onePixel.held = 1;
    GifRecipe interlaced = MakeGif({40, 60}, {0, 0, 40, 60});
    interlaced.interlaced = true;
    // Of 60 rows the first pass holds 8, from 0 in steps of 8, and the second 7, from 4 to 52. The
    // 9 pixels left over belong to row 2, where the third pass starts.
    GifRecipe interlacedCut = interlaced;
    // The first pass, the second and a part of a row of the third.
    interlacedCut.held = (8 + 7) * 40 + 9;
    const std::pair<const char*, GifRecipe> cases[] = {
        {"whole", MakeGif({7, 5}, {0, 0, 7, 5})},
        {"placed on a larger screen, with a transparent colour", placed},
        {"past the screen's edge", past},
        {"data that ends inside a row", inRow},
        {"data that ends after one pixel", onePixel},
        {"interlaced", interlaced},
        {"interlaced, data that ends in the third pass", interlacedCut},
    };
    for (const auto& [name, recipe] : cases) {
        SCOPED_TRACE(name);
        const auto image = Read(Gif(recipe));
        ASSERT_TRUE(image) << image.Reason();
        EXPECT_EQ(
            Mismatch(*image, {recipe.screen.width(), recipe.screen.height()}, GifPixels(recipe), 0),
            "");
    }
}

// Calls the decoders directly, since the fixture's reads take no stop token. The files lead to
// different kinds of work: whole and shortened data, plain rows, run lengths and an alpha mask.
TEST_F(PictureCorpusTest, AGifOrBmpNoLongerWantedIsGivenUp) {
    QByteArray rle8Header = InfoHeader(40, kBmpWidth, kBmpHeight, 8, 1);
    PutLittle(rle8Header, 32, 7);
    GifRecipe cutGif = MakeGif({40, 60}, {0, 0, 40, 60});
    // 100 of 2400 pixels, so the data ends in the third row.
    cutGif.held = 100;
    const std::tuple<const char*, Result<Image> (*)(FileBytes, int, std::stop_token), QByteArray>
        cases[] = {
            {"GIF", DecodeGif, Gif(MakeGif({7, 5}, {0, 0, 7, 5}))},
            {"GIF whose data ends early", DecodeGif, Gif(cutGif)},
            {"BMP", DecodeBmp,
             Bmp({InfoHeader(40, kBmpWidth, kBmpHeight, 24), {}, BmpRows(24, Bgr)})},
            {"BMP of run lengths", DecodeBmp,
             Bmp({rle8Header, PaletteTable(7, 4),
                  QByteArray::fromHex("05010000050200000503 0001")})},
            {"BMP with an alpha mask", DecodeBmp,
             SixteenBitBmp({0x7C00, 0x03E0, 0x001F, 0x8000}, FiveBits, false)},
        };
    std::stop_source stopped;
    // Requested before any decoding starts, so the outcome does not depend on timing.
    stopped.request_stop();
    for (const auto& [name, decode, file] : cases) {
        SCOPED_TRACE(name);
        const FileBytes bytes(reinterpret_cast<const std::uint8_t*>(file.constData()),
                              static_cast<std::size_t>(file.size()));
        // A default token never asks to stop. The file has to decode with it, or the refusal below
        // might be about the file and not about the request.
        EXPECT_TRUE(decode(bytes, 2048, {}));
        EXPECT_EQ(decode(bytes, 2048, stopped.get_token()).Reason(), kGivenUp.reason);
    }
}

// Pairs files with the exact words of their refusal, so that an unsupported, a damaged, an
// oversized and an unknown file are kept apart. ReadBytes() is enough, as there are no pixels to
// compare.
TEST_F(PictureCorpusTest, ARefusalSaysWhatIsTrueOfTheFile) {
    const auto bmp = [](int infoBytes, int width, int height, int bits, int compression) {
        return Bmp(
            {InfoHeader(infoBytes, width, height, bits, compression), {}, QByteArray(64, '\0')});
    };
    PngRecipe vast = Recipe(1, 1, 6, 8, {1, 2, 3, 4});
    QByteArray vastPng = Png(vast);
    // Width and height are the 8 bytes from offset 16, after the signature and the chunk's length
    // and type. Both become 100000. The header's checksum is left as it was, and the answer must
    // still be about size.
    vastPng.replace(16, 8, QByteArray::fromHex("000186a0000186a0"));
    // Few pixels, but rows too long to hold.
    QByteArray widePng = Png(vast);
    // 200000 pixels in a single row: far fewer in total than the case above, so a limit on the
    // pixel count alone would let it through.
    widePng.replace(16, 8, QByteArray::fromHex("00030d4000000001"));
    // Frames of the extended process with 12-bit samples, and of the lossless process.
    QImage grey(8, 8, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    const QByteArray jpeg = Encoded(grey, "JPEG");
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    QByteArray twelveBits = jpeg;
    // The second byte of the marker names the coding process, and the sample depth follows the two
    // bytes of the segment's length, at offset 4. Only the frame header changes; the coded data
    // stays that of the 8-bit JPEG, so the refusal has to come from the header.
    twelveBits[frame + 1] = '\xC1';
    twelveBits[frame + 4] = 12;
    QByteArray lossless = jpeg;
    lossless[frame + 1] = '\xC3';
    // A GIF counts by its screen, so 65535 x 65535 is too large although its frame is one pixel. A
    // depth of 7 or a width of 0 is damage, while a depth of 64 is merely unsupported. Compression
    // 3 is refused in the 64-byte header, though the 40-byte one uses it for masks.
    const std::pair<QByteArray, const char*> cases[] = {
        {bmp(40, 4, 4, 0, 4), "this kind of picture is not supported"},
        {bmp(40, 4, 4, 0, 5), "this kind of picture is not supported"},
        {bmp(124, 4, 4, 64, 0), "this kind of picture is not supported"},
        {bmp(64, 4, 4, 1, 3), "this kind of picture is not supported"},
        {bmp(64, 4, 4, 24, 4), "this kind of picture is not supported"},
        {twelveBits, "this kind of picture is not supported"},
        {lossless, "this kind of picture is not supported"},
        {bmp(40, 0, 4, 24, 0), "the file is damaged"},
        {bmp(40, 4, 4, 7, 0), "the file is damaged"},
        {bmp(40, 100000, 100000, 24, 0), "the picture is too large"},
        {Gif(MakeGif({65535, 65535}, {0, 0, 1, 1})), "the picture is too large"},
        {vastPng, "the picture is too large"},
        {widePng, "the picture is too large"},
        {QByteArray("II*\0", 4) + QByteArray(60, '\0'),
         "the file is not a picture that Vorda can read"},
    };
    for (const auto& [file, reason] : cases) {
        const auto image = ReadBytes(file);
        // The first 40 bytes in hex identify the case, as several share the same reason.
        ASSERT_FALSE(image) << reason << " at " << file.toHex().left(80).constData();
        EXPECT_EQ(image.Reason(), reason) << file.toHex().left(80).constData();
    }
}

}  // namespace
}  // namespace vorda
