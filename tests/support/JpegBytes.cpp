/*
 * Makes JPEG files in memory. OneColourJpeg compresses a plain picture with libjpeg, and
 * ManyScanJpeg takes a progressive one apart by its markers to put copies of its last scan before
 * the end marker.
 */
#include "support/JpegBytes.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace vorda::test {
namespace {

// A plain char may be signed, and 0xFF would then read as -1 and match no marker.
int Byte(const QByteArray& jpeg, qsizetype at) {
    return static_cast<unsigned char>(jpeg.at(at));
}

/// Where the entropy-coded data that starts at `at` ends: at the first marker other than a
/// restart marker or a stuffed zero.
qsizetype EntropyEnd(const QByteArray& jpeg, qsizetype at) {
    // FF 00 and FF D3 are passed over, while FF C4 ends the data. A marker must follow, as the
    // loop has no other end.
    while (!(Byte(jpeg, at) == 0xFF && Byte(jpeg, at + 1) != 0 &&
             (Byte(jpeg, at + 1) < 0xD0 || Byte(jpeg, at + 1) > 0xD7))) {
        ++at;
    }
    return at;
}

}  // namespace

QByteArray OneColourJpeg(QSize size, std::span<const std::uint8_t> colour, bool progressive) {
    constexpr std::array kSpaces{JCS_GRAYSCALE, JCS_UNKNOWN, JCS_RGB, JCS_CMYK};
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &bytes, &length);
    info.image_width = size.width();
    info.image_height = size.height();
    info.input_components = static_cast<int>(colour.size());
    // Picked by samples a pixel, less one; at() throws for none or more than four.
    info.in_color_space = kSpaces.at(colour.size() - 1);
    // The defaults depend on the input colour space, so that is set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < size.width(); ++x) {
        row.insert(row.end(), colour.begin(), colour.end());
    }
    for (int y = 0; y < size.height(); ++y) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray jpeg(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
    // jpeg_mem_dest allocated this buffer with malloc; the QByteArray holds its own copy.
    std::free(bytes);
    return jpeg;
}

QByteArray ManyScanJpeg(QSize size, int repeats) {
    const std::uint8_t grey[] = {0x80};
    const QByteArray jpeg = OneColourJpeg(size, grey, true);
    // Walks the segments, keeping where the data of the last two scans ended. The last scan's
    // own tables come between the two.
    qsizetype beforeLast = 0;
    qsizetype last = 0;
    // Skips the two bytes of the start marker.
    qsizetype at = 2;
    while (Byte(jpeg, at + 1) != 0xD9) {
        const bool scan = Byte(jpeg, at + 1) == 0xDA;
        // A segment's length counts its own two bytes but not the marker's: a length of 17 moves
        // on by 19.
        at += 2 + (Byte(jpeg, at + 2) << 8 | Byte(jpeg, at + 3));
        if (scan) {
            at = EntropyEnd(jpeg, at);
            beforeLast = last;
            last = at;
        }
    }
    const QByteArray lastScan = jpeg.mid(beforeLast, last - beforeLast);
    // With three repeats, two copies follow the original scan.
    return jpeg.left(last) + lastScan.repeated(repeats - 1) + jpeg.mid(last);
}

}  // namespace vorda::test
