/*
 * Reads the EXIF orientation out of raw bytes with libexif and turns a picture by it. A table
 * makes the number into three flags, which map a position in the upright picture back to the
 * stored one, and the copy fetches each pixel from there. An orientation that cannot be read or is
 * out of range leaves the picture as stored.
 */
#include "qt/services/decoding/Orientation.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <libexif/exif-data.h>

namespace vorda {
namespace {

constexpr std::uint8_t kExifLead[] = {'E', 'x', 'i', 'f', 0, 0};

struct ExifRelease {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

}  // namespace

int ExifOrientation(std::span<const std::uint8_t> exif) {
    // The parser wants the lead that a JPEG's segment has; the other formats store the TIFF alone.
    std::vector<std::uint8_t> led(std::begin(kExifLead), std::end(kExifLead));
    // The comparison is cut to the bytes there are, since `first` may not ask for more than the
    // span holds.
    if (!std::ranges::equal(exif.first(std::min(exif.size(), std::size(kExifLead))), kExifLead)) {
        led.insert(led.end(), exif.begin(), exif.end());
        // From here `exif` views `led`, which therefore has to outlive the parse.
        exif = led;
    }
    const std::unique_ptr<ExifData, ExifRelease> data(
        exif_data_new_from_data(exif.data(), static_cast<unsigned>(exif.size())));
    if (data == nullptr) {
        return 1;
    }
    const ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    // Reading a short takes two bytes, so an entry of another format or a smaller size is passed
    // over.
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 ||
        entry->size < 2) {
        return 1;
    }
    const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

Turn TurnOf(int orientation) {
    if (orientation < 1 || orientation > 8) {
        return {};
    }
    constexpr Turn kTurns[] = {{false, false, false}, {false, true, false}, {false, true, true},
                               {false, false, true},  {true, false, false}, {true, false, true},
                               {true, true, true},    {true, true, false}};
    return kTurns[orientation - 1];
}

Image Upright(Image stored, int orientation) {
    if (orientation <= 1 || orientation > 8) {
        return stored;
    }
    const auto [across, mirrored, flipped] = TurnOf(orientation);
    const int w = stored.Width();
    const int h = stored.Height();
    Image upright(across ? PixelSize{h, w} : PixelSize{w, h});
    for (int y = 0; y < upright.Height(); ++y) {
        const auto row = upright.Row(y);
        for (int x = 0; x < upright.Width(); ++x) {
            // Where the stored picture holds the pixel that shows at (x, y).
            const int u = across ? y : x;
            const int v = across ? x : y;
            // With orientation 6, a stored 3 by 2 picture becomes 2 by 3, and its (0, 0) comes
            // from column 0 of stored row 1, the bottom left.
            row[x] = stored.Row(flipped ? h - 1 - v : v)[mirrored ? w - 1 - u : u];
        }
    }
    return upright;
}

}  // namespace vorda
