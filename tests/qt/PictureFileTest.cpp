/*
 * Writes pictures of several formats, whole or cut short, to a temporary folder and checks what
 * ReadPictureFile makes of them: the size, the premultiplied pixels or the reason for a refusal.
 * Most tests encode a small image in memory and pass its bytes through the fixture's Read, while
 * the thread test saves its files first and reads them directly. The marked image starts with a
 * black pixel and ends with a coloured one, so its corners show whether it was decoded to the end
 * and the right way up.
 */
#include <thread>

#include <QBuffer>
#include <QColorSpace>
#include <QPainter>
#include <QtEndian>
#include <sys/stat.h>

#include "qt/services/PictureFile.h"
#include "support/PictureBytes.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

using namespace vorda::test;

/// Black in the upper left quarter, and `colour` elsewhere.
QImage Marked(QSize size, const QColor& colour = Qt::white) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // The painter is a temporary that ends with this statement, so nothing still paints on the
    // image when it is returned. A 6 x 4 image gets a 3 x 2 black corner.
    QPainter(&image).fillRect(QRect({}, size / 2), Qt::black);
    return image;
}

/// A 24 x 16 GIF, black in the upper left quarter and red in the lower right: Qt writes no GIF.
QByteArray Gif() {
    return QByteArray::fromHex(
        "47494638396118001000f10200000000ff0000ffffff00000021f90400000000002c0000000018001000000"
        "22d848f26cbbd09819b2226ea2cc24d1fce780a588964e99d67c0b62ebbbe722cbb740d93b8adef39e8fb71"
        "828102003b");
}

class PictureFileTest : public testing::Test {
protected:
    /// The name never tells the format.
    Result<Image> Read(const QByteArray& bytes, int longestEdge = 2048) {
        return ReadWritten(folder.filePath("picture.gif"), bytes, longestEdge);
    }

    QTemporaryDir folder;
};

TEST_F(PictureFileTest, ReadsEveryKindOfPng) {
    // `colour` has straight alpha and `read` is premultiplied: half transparent red, 0x80FF0000,
    // comes back as 0x80800000 because 255 * 128 / 255 is 128.
    const struct {
        QImage::Format format;
        QRgb colour;
        Pixel read;
    } cases[] = {
        {QImage::Format_Mono, 0xFFFFFFFF, 0xFFFFFFFF},
        {QImage::Format_Indexed8, 0xFF336699, 0xFF336699},
        {QImage::Format_Grayscale8, 0xFF505050, 0xFF505050},
        {QImage::Format_Grayscale16, 0xFF505050, 0xFF505050},
        {QImage::Format_RGB32, 0xFF336699, 0xFF336699},
        {QImage::Format_ARGB32, 0x80FF0000, 0x80800000},
        {QImage::Format_RGBA64, 0x80FF0000, 0x80800000},
    };
    for (const auto& [format, colour, read] : cases) {
        SCOPED_TRACE(format);
        const auto image =
            Read(Encoded(Marked({6, 4}, QColor::fromRgba(colour)).convertToFormat(format), "PNG"));
        ASSERT_TRUE(image) << image.Reason();
        EXPECT_EQ(image->Size(), (PixelSize{6, 4}));
        EXPECT_EQ(image->Pixels().front(), 0xFF000000);
        EXPECT_EQ(image->Pixels().back(), read);
    }
}

TEST_F(PictureFileTest, AJpegComesUprightAndReduced) {
    // A quarter turn clockwise makes 320 x 160 into 160 x 320, and a longest edge of 40 then
    // divides both by 8. The black corner moves from upper left to upper right, so it ends row 0.
    // The margins of 10 grey levels leave room for JPEG loss.
    const auto image = Read(WithExif(Encoded(Marked({320, 160}), "JPEG"), 6), 40);
    ASSERT_TRUE(image) << image.Reason();
    EXPECT_EQ(image->Size(), (PixelSize{20, 40}));
    EXPECT_LT(qGray(image->Row(0).back()), 10);
    EXPECT_GT(qGray(image->Row(0).front()), 245);
}

TEST_F(PictureFileTest, ReducingAveragesTheColoursThatShow) {
    QImage stripes(400, 1, QImage::Format_ARGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        // Opaque red alternates with green of zero alpha. Four columns become one, so
        // premultiplied red averages to 255 / 2, whereas averaging straight colours would let the
        // hidden green in.
        stripes.setPixel(x, 0, x % 2 == 0 ? 0xFFFF0000 : 0x0000FF00);
    }
    const auto image = Read(Encoded(stripes, "PNG"), 100);
    ASSERT_TRUE(image) << image.Reason();
    EXPECT_EQ(image->Size(), (PixelSize{100, 1}));
    EXPECT_NEAR(qRed(image->Row(0)[50]), 128, 1);
    EXPECT_EQ(qGreen(image->Row(0)[50]), 0);
}

TEST_F(PictureFileTest, OnlyAnotherColourSpaceIsConverted) {
    const auto readIn = [this](const QColorSpace& space) {
        QImage image = Marked({2, 2}, QColor(0x80, 0x40, 0x10));
        image.setColorSpace(space);
        return Read(Encoded(image, "PNG"))->Pixels().back();
    };
    EXPECT_EQ(readIn(QColorSpace::SRgb), 0xFF804010);
    // A plain 2.2 gamma on the sRGB primaries is so near to sRGB that the pixel must come back
    // unchanged.
    EXPECT_EQ(readIn({QColorSpace::Primaries::SRgb, 2.2F}), 0xFF804010);
    // Linear 0x80 is about 0.502 of full light, which the sRGB curve encodes as about 0.737, or
    // 188 of 255.
    EXPECT_NEAR(qRed(readIn(QColorSpace::SRgbLinear)), 188, 1);
    EXPECT_GT(qRed(readIn(QColorSpace::DisplayP3)), 0x84);
}

TEST_F(PictureFileTest, SaysWhyAFileIsRefused) {
    const QByteArray png = Encoded(Marked({200, 200}), "PNG");
    const QByteArray jpeg = Encoded(Marked({200, 200}), "JPEG");
    const QByteArray bmp = Encoded(Marked({200, 200}), "BMP");
    const QByteArray webp = Encoded(Marked({200, 200}), "WEBP");
    QByteArray vast = jpeg;
    // In the frame header the marker takes two bytes, the length two and the precision one, so
    // height and width start at offset 5. Both become 0xF000, or 61440, while the file itself
    // stays small.
    vast.replace(vast.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("f000 f000"));
    const std::pair<QByteArray, const char*> cases[] = {
        {{}, "empty"},
        {"Dear diary", "not a picture"},
        {png.left(png.size() / 2), "damaged"},
        {jpeg.chopped(100), "damaged"},
        {WithExif(jpeg, 1, jpeg).chopped(100), "damaged"},
        {QByteArray(jpeg).remove(jpeg.size() - 200, 100), "damaged"},
        {bmp.left(30), "damaged"},
        {webp.chopped(20), "damaged"},
        {Gif().chopped(10), "damaged"},
        {Gif().left(40), "damaged"},
        {vast, "too large"},
    };
    for (const auto& [bytes, reason] : cases) {
        const auto image = Read(bytes);
        ASSERT_FALSE(image) << reason << " at " << bytes.size() << " bytes";
        EXPECT_THAT(image.Reason(), testing::HasSubstr(reason));
    }
    EXPECT_TRUE(Read(jpeg + "a phone's own trailer"));
    EXPECT_TRUE(Read(bmp));
    EXPECT_TRUE(Read(bmp.chopped(100))) << "a BMP shows the rows it holds";
    EXPECT_TRUE(Read(webp));
    // Checking the last pixel as well shows that the accepted GIF was decoded to its end, not
    // merely let through.
    const auto gif = Read(Gif().chopped(1));
    ASSERT_TRUE(gif) << "a GIF that lacks only its trailer";
    EXPECT_EQ(gif->Pixels().front(), 0xFF000000);
    EXPECT_EQ(gif->Pixels().back(), 0xFFFF0000);

    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // reader that simply opened it would hang the test. The name "." leads to the folder itself.
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);
    for (const char* name : {"missing", ".", "pipe"}) {
        EXPECT_EQ(ReadPictureFile(folder.filePath(name), 2048).Reason(),
                  "the file could not be read");
    }
}

TEST_F(PictureFileTest, PicturesDecodeSideBySideOnWorkerThreads) {
    QImage noise(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            noise.setPixel(x, y, qRgba(x * 7 % 256, y * 5 % 256, (x ^ y) % 256, 64 + x % 192));
        }
    }
    std::vector<QString> paths;
    for (const char* format : {"PNG", "JPEG", "WEBP", "BMP"}) {
        paths.push_back(folder.filePath(format));
        ASSERT_TRUE(noise.save(paths.back(), format));
    }
    paths.push_back(folder.filePath("GIF"));
    QFile gif(paths.back());
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly) && gif.write(Gif()) > 0);
    gif.close();
    std::vector<std::vector<Pixel>> alone;
    for (const QString& path : paths) {
        const auto image = ReadPictureFile(path, 100);
        ASSERT_TRUE(image) << image.Reason();
        alone.emplace_back(image->Pixels().begin(), image->Pixels().end());
    }
    // Every format on a thread of its own, several times over, all at once.
    constexpr int kThreads = 10;
    // Sized before any thread starts, so each thread writes to an element of its own and needs no
    // lock.
    std::vector<std::vector<Pixel>> together(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is copied because the loop goes on changing it. The rest is captured by reference,
        // which holds because the threads are joined before any of it goes out of scope.
        threads.emplace_back([&, t] {
            const auto image = ReadPictureFile(paths[t % paths.size()], 100);
            // A failed read leaves the element empty, which then differs from the pixels in
            // `alone` and fails the comparison on the main thread.
            if (image) {
                together[t].assign(image->Pixels().begin(), image->Pixels().end());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(together[t], alone[t % paths.size()]) << paths[t % paths.size()].toStdString();
    }
}

}  // namespace
}  // namespace vorda
