/*
 * Checks how decoding ends early: by refusing a JPEG with too many scans, or by giving up when a
 * stop token asks for it. Outcome turns a result into a text, so a refusal is compared by its
 * reason. For the formats read as a stream, StopsPartWay raises the request in the middle of the
 * decoding. The same bytes are then decoded without a request, which shows that the request alone
 * ended the first attempt.
 */
#include <stop_token>

#include <QBuffer>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "qt/services/PictureFile.h"
#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Refusals.h"
#include "support/JpegBytes.h"
#include "support/PictureBytes.h"

namespace vorda {
namespace {

using namespace vorda::test;

/// A file that asks its reader to stop once the reader has gone past `at`, as a new pick does
/// while a picture is decoded.
class StopsPartWay : public QBuffer {
public:
    // QBuffer keeps only a pointer to the array, so the bytes are copied into a member that lives
    // as long as the device. Unbuffered reading stops QIODevice from reading ahead, which would
    // raise the request too early.
    StopsPartWay(const QByteArray& bytes, qint64 at) : bytes_(bytes), at_(at) {
        setBuffer(&bytes_);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    std::stop_token Token() const { return source_.get_token(); }

protected:
    qint64 readData(char* into, qint64 most) override {
        const qint64 read = QBuffer::readData(into, most);
        // The position has not moved on yet during readData, so the sum is the end of this read.
        // With `at_` at 500, a read of 200 bytes from 400 ends at 600 and raises the request, yet
        // its bytes are still handed over.
        if (pos() + read > at_) {
            source_.request_stop();
        }
        return read;
    }

private:
    QByteArray bytes_;
    qint64 at_;
    std::stop_source source_;
};

/// Why the decode gave no picture, or that it gave one.
std::string Outcome(const Result<Image>& picture) {
    return picture ? "a picture" : picture.Reason();
}

Result<Image> Jpeg(const QByteArray& bytes) {
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    // An empty token has no source behind it and never asks to stop.
    return DecodeJpeg(file, 2048, {});
}

Result<Image> Webp(const QByteArray& bytes, std::stop_token stop) {
    return DecodeWebp({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size())},
                      2048, std::move(stop));
}

QImage Noise(QSize size) {
    QImage noise(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The alpha runs from 64 to 255, so no pixel is fully transparent.
            noise.setPixel(x, y, qRgba(x * 7 % 256, y * 5 % 256, (x ^ y) % 256, 64 + x % 192));
        }
    }
    return noise;
}

TEST(DecodeEndsTest, AJpegOfEndlessScansIsRefusedButOneOfManyLoads) {
    const auto many = Jpeg(ManyScanJpeg({64, 48}, 100));
    ASSERT_TRUE(many) << many.Reason();
    EXPECT_EQ(many->Size(), (PixelSize{64, 48}));
    EXPECT_EQ(many->Pixels().front(), 0xFF808080);
    // Compared with 100 scans above, which load, so the limit lies between the two counts.
    EXPECT_EQ(Outcome(Jpeg(ManyScanJpeg({64, 48}, 2000))), kUnsupported.reason);
}

TEST(DecodeEndsTest, ADecodeAskedToStopGivesUp) {
    std::stop_source asked;
    asked.request_stop();
    const QImage noise = Noise({300, 200});
    // Lossy and lossless.
    for (const int quality : {75, 100}) {
        const QByteArray webp = Encoded(noise, "WEBP", quality);
        EXPECT_EQ(Outcome(Webp(webp, asked.get_token())), kGivenUp.reason) << quality;
        EXPECT_EQ(Outcome(Webp(webp, {})), "a picture") << quality;
    }

    // The streamed formats, asked once they have read part of their pixels.
    PngRecipe interlaced = Recipe(20, 20, 0, 8, std::vector<std::uint16_t>(400, 0x40));
    interlaced.interlaced = true;
    const std::pair<const char*, QByteArray> streamed[] = {
        {"PNG", Encoded(noise, "PNG")},
        {"interlaced PNG", Png(interlaced)},
        {"JPEG", Encoded(noise, "JPEG")},
        {"progressive JPEG", ManyScanJpeg({300, 200}, 1)},
    };
    for (const auto& [name, bytes] : streamed) {
        SCOPED_TRACE(name);
        StopsPartWay file(bytes, bytes.size() / 2);
        // 0x89 is the first byte of a PNG file, and the other samples here are JPEGs.
        const auto decode = bytes.startsWith('\x89') ? DecodePng : DecodeJpeg;
        EXPECT_EQ(Outcome(decode(file, 2048, file.Token())), kGivenUp.reason);
        // The token of this file stays stopped for good, so the second decode starts from the
        // beginning with an empty one.
        ASSERT_TRUE(file.seek(0));
        EXPECT_EQ(Outcome(decode(file, 2048, {})), "a picture");
    }

    // Read whole before they are decoded, and given up while they are read.
    const QTemporaryDir folder;
    for (const char* format : {"BMP", "WEBP"}) {
        SCOPED_TRACE(format);
        // The file is named after its format and has no suffix, so the reader cannot go by the
        // name.
        const QString path = folder.filePath(format);
        ASSERT_TRUE(noise.save(path, format));
        // The request was made before the file is opened, unlike in the loop above.
        EXPECT_EQ(Outcome(ReadPictureFile(path, 2048, asked.get_token())), kGivenUp.reason);
        EXPECT_EQ(Outcome(ReadPictureFile(path, 2048)), "a picture");
    }
}

}  // namespace
}  // namespace vorda
