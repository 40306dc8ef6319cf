#include <cmath>
#include <functional>

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "support/ColourProfiles.h"
#include "support/PictureBytes.h"

namespace vorda {
namespace {

using namespace vorda::test;

QByteArray IccChunk(const QByteArray& icc) {
    // qCompress leads the zlib stream with its length, which the chunk does without.
    return Chunk("iCCP", QByteArray("Profile\0\0", 9) + qCompress(icc).mid(4));
}

QByteArray GammaChunk(std::uint32_t gamma) {
    QByteArray value(4, 0);
    qToBigEndian(gamma, value.data());
    return Chunk("gAMA", value);
}

/// A 2 x 2 PNG of one colour, its grey or its RGB, with these chunks before its pixels.
QByteArray FlatPng(std::initializer_list<std::uint16_t> colour, const QByteArray& before) {
    std::vector<std::uint16_t> samples;
    for (int pixel = 0; pixel < 4; ++pixel) {
        samples.insert(samples.end(), colour);
    }
    PngRecipe recipe = Recipe(2, 2, colour.size() == 1 ? 0 : 2, 8, samples);
    recipe.before = before;
    return Png(recipe);
}

QImage Flat(QImage::Format format, QRgb colour) {
    QImage image(16, 16, format);
    image.fill(colour);
    return image;
}

/// How many colour components the JPEG's frame header says its pixels have.
int Components(const QByteArray& jpeg) {
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    return frame < 0 ? 0 : static_cast<std::uint8_t>(jpeg[frame + 9]);
}

/// sRGB's encoding of a linear light between 0 and 1, in 8 bits, by its definition.
double SRgbByte(double linear) {
    const double encoded =
        linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return 255 * encoded;
}

class PictureColourTest : public testing::Test {
protected:
    Result<Image> Read(const QByteArray& bytes) {
        return ReadWritten(folder.filePath("picture"), bytes, 2048);
    }

    QTemporaryDir folder;
};

// ---------------------------------------------------------------------------------------------
// A profile that cannot be used leaves the colours as they are stored.

TEST_F(PictureColourTest, AProfileThatCannotBeUsedIsPassedOver) {
    const QByteArray p3 = DisplayP3Profile(2.1);
    const QByteArray cmyk = CmykProfile();
    const QByteArray halfP3 = p3.left(p3.size() / 2);
    const QByteArray headOfP3 = p3.left(100);
    const QRgb red = qRgb(0xE0, 0x40, 0x30);
    const QByteArray rgbJpeg = Encoded(Flat(QImage::Format_RGB32, red), "JPEG", 100);
    const QByteArray greyJpeg = Encoded(Flat(QImage::Format_Grayscale8, qRgb(80, 80, 80)), "JPEG");
    ASSERT_EQ(Components(greyJpeg), 1);
    ASSERT_EQ(Components(rgbJpeg), 3);
    // Stored inverted, as the Adobe segment says: the plain formula makes it (200, 100, 255).
    const QByteArray cmykJpeg = CmykJpeg({16, 16}, {200, 100, 255, 255});
    const QByteArray webp = Encoded(Flat(QImage::Format_RGB32, red), "WEBP", 100);
    const QByteArray cutStream = (QByteArray("Profile\0\0", 9) + qCompress(p3).mid(4)).chopped(40);

    // A version 5 BMP header that embeds its profile after the pixels.
    QByteArray bmpHeader = InfoHeader(124, 2, 2, 24);
    PutLittle(bmpHeader, 56, 0x4D424544);
    PutLittle(bmpHeader, 112, 124 + 16);
    PutLittle(bmpHeader, 116, halfP3.size());
    const QByteArray bmpRow = QByteArray::fromHex("3040e03040e00000");
    const QByteArray bmp = Bmp({bmpHeader, {}, bmpRow + bmpRow + halfP3});

    const std::tuple<const char*, QByteArray, QRgb> cases[] = {
        {"grey PNG, RGB profile", FlatPng({80}, IccChunk(p3)), qRgb(80, 80, 80)},
        {"grey JPEG, RGB profile", WithProfile(greyJpeg, p3), qRgb(80, 80, 80)},
        {"RGB PNG, CMYK profile", FlatPng({0xE0, 0x40, 0x30}, IccChunk(cmyk)), red},
        {"RGB JPEG, CMYK profile", WithProfile(rgbJpeg, cmyk), red},
        {"CMYK JPEG, RGB profile", WithProfile(cmykJpeg, p3), qRgb(200, 100, 255)},
        {"CMYK JPEG, profile cut short", WithProfile(cmykJpeg, cmyk.left(cmyk.size() / 2)),
         qRgb(200, 100, 255)},
        {"PNG, profile cut short", FlatPng({0xE0, 0x40, 0x30}, IccChunk(halfP3)), red},
        {"PNG, profile cut inside its header", FlatPng({0xE0, 0x40, 0x30}, IccChunk(headOfP3)),
         red},
        {"PNG, compressed profile cut short", FlatPng({0xE0, 0x40, 0x30}, Chunk("iCCP", cutStream)),
         red},
        {"JPEG, profile cut short", WithProfile(rgbJpeg, halfP3), red},
        {"JPEG, profile cut inside its header", WithProfile(rgbJpeg, headOfP3), red},
        {"WebP, profile cut short", ExtendedWebp(webp, {16, 16}, halfP3, {}), red},
        {"WebP, profile cut inside its header", ExtendedWebp(webp, {16, 16}, headOfP3, {}), red},
        {"BMP, profile cut short", bmp, red},
    };
    for (const auto& [name, file, want] : cases) {
        SCOPED_TRACE(name);
        const auto image = Read(file);
        if (!image) {
            ADD_FAILURE() << image.Reason();
            continue;
        }
        for (const Pixel got : image->Pixels()) {
            ASSERT_NEAR(qRed(got), qRed(want), 3);
            ASSERT_NEAR(qGreen(got), qGreen(want), 3);
            ASSERT_NEAR(qBlue(got), qBlue(want), 3);
            ASSERT_EQ(qAlpha(got), 255);
        }
    }
}

TEST_F(PictureColourTest, APngWhoseProfileCannotBeUsedFallsOnToItsGamma) {
    const QByteArray cut = IccChunk(DisplayP3Profile(2.1).left(300));
    // A gamma of 1: the stored values are linear light.
    const auto image = Read(FlatPng({0x40, 0x80, 0xC0}, cut + GammaChunk(100000)));
    ASSERT_TRUE(image) << image.Reason();
    const Pixel got = image->Pixels().front();
    EXPECT_NEAR(qRed(got), SRgbByte(0x40 / 255.0), 1);
    EXPECT_NEAR(qGreen(got), SRgbByte(0x80 / 255.0), 1);
    EXPECT_NEAR(qBlue(got), SRgbByte(0xC0 / 255.0), 1);
}

TEST_F(PictureColourTest, APngWithAProfileThatCannotBeUsedIsStillRefusedForDamagedPixels) {
    QByteArray png = FlatPng({0xE0, 0x40, 0x30}, IccChunk(DisplayP3Profile(2.1).left(300)));
    // The last byte of the pixel data's checksum.
    const qsizetype end = png.indexOf("IEND") - 4;
    png[end - 1] = static_cast<char>(png[end - 1] ^ 1);
    EXPECT_EQ(Read(png).Reason(), "the file is damaged");
}

// ---------------------------------------------------------------------------------------------
// A PNG's transfer is applied to its samples at their own depth, 16 bits among them.

constexpr int kSide = 9;

/// A 9 x 9 PNG of samples, dark ones most of all, that store light raised to the power `gamma`,
/// with the chunk that says so; and the pixels it stands for, in sRGB and premultiplied.
std::pair<QByteArray, std::vector<Pixel>> TransferPng(int depth, int colourType, bool interlaced,
                                                      const QByteArray& chunk, double gamma) {
    // At 8 bits, all 16-bit samples below 257 would be one black.
    constexpr std::uint16_t kWideLevels[] = {0,   1,   9,    60,   128,  200,   256,   300,
                                             520, 900, 1700, 3000, 6000, 12000, 25000, 65535};
    constexpr std::uint16_t kLevels[] = {0,  1,  2,  3,  4,   6,   9,   13,
                                         20, 30, 50, 80, 120, 170, 220, 255};
    constexpr double kOpacities[] = {1, 0.8, 1, 0.93};
    const double most = depth == 16 ? 65535 : 255;
    const int colours = colourType == 0 || colourType == 4 ? 1 : 3;
    PngRecipe recipe = Recipe(kSide, kSide, colourType, depth);
    recipe.interlaced = interlaced;
    recipe.before = chunk;
    std::vector<Pixel> expected;
    for (int at = 0; at < kSide * kSide; ++at) {
        double rgb[3];
        for (int c = 0; c < colours; ++c) {
            const int step = (at * 5 + c * 3) % 16;
            const std::uint16_t level = depth == 16 ? kWideLevels[step] : kLevels[step];
            recipe.samples.push_back(level);
            rgb[c] = SRgbByte(std::pow(level / most, 1 / gamma));
        }
        if (colours == 1) {
            rgb[1] = rgb[2] = rgb[0];
        }
        const auto opacity = static_cast<std::uint16_t>(
            std::lround(colourType >= 4 ? kOpacities[at % 4] * most : most));
        if (colourType >= 4) {
            recipe.samples.push_back(opacity);
        }
        // Premultiplied from straight 8-bit values.
        const auto a = static_cast<Pixel>(std::lround(opacity * 255 / most));
        const auto times = [a](double value) {
            return (static_cast<Pixel>(std::lround(value)) * a + 127) / 255;
        };
        expected.push_back(a << 24 | times(rgb[0]) << 16 | times(rgb[1]) << 8 | times(rgb[2]));
    }
    return {Png(recipe), expected};
}

TEST_F(PictureColourTest, APngsTransferIsAppliedBeforeItsDepthIsReduced) {
    // A gamma of 1 stores linear light, as does the profile, which is of grey or RGB as the
    // picture is.
    const std::tuple<const char*, std::function<QByteArray(bool grey)>, double> transfers[] = {
        {"gamma 1", [](bool) { return GammaChunk(100000); }, 1.0},
        {"gamma 0.6", [](bool) { return GammaChunk(60000); }, 0.6},
        {"linear profile", [](bool grey) { return IccChunk(LinearProfile(grey)); }, 1.0},
    };
    for (const auto& [name, chunk, gamma] : transfers) {
        for (const int depth : {8, 16}) {
            for (const int colourType : {0, 2, 4, 6}) {
                for (const bool interlaced : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << name << ", depth " << depth << ", colour type " << colourType
                                 << (interlaced ? ", interlaced" : ""));
                    const bool grey = colourType == 0 || colourType == 4;
                    const auto [png, expected] =
                        TransferPng(depth, colourType, interlaced, chunk(grey), gamma);
                    const auto image = Read(png);
                    ASSERT_TRUE(image) << image.Reason();
                    ASSERT_EQ(image->Size(), (PixelSize{kSide, kSide}));
                    for (int at = 0; at < kSide * kSide; ++at) {
                        const Pixel got = image->Pixels()[at];
                        for (int shift = 0; shift < 32; shift += 8) {
                            ASSERT_NEAR(static_cast<int>(got >> shift & 0xFF),
                                        static_cast<int>(expected[at] >> shift & 0xFF), 1)
                                << "pixel " << at;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace vorda
