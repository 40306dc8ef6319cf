#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <spng.h>

#include "qt/services/decoding/ColourConversion.h"
#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Orientation.h"
#include "qt/services/decoding/Refusals.h"
#include "qt/services/decoding/RowShrinker.h"

namespace vorda {
namespace {

struct ContextRelease {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextRelease>;

/// The conversion that the file's colour chunks ask for: none for sRGB or where it names nothing.
/// A profile that cannot be used is passed over for the gamma and chromaticities that, by the
/// format's advice, its writer gave for readers that cannot use profiles.
std::optional<ColourConversion> ConversionOf(spng_ctx* context, const spng_ihdr& header) {
    std::uint8_t intent = 0;
    if (spng_get_srgb(context, &intent) == 0) {
        return std::nullopt;
    }
    const bool wide = header.bit_depth == 16;
    spng_iccp icc{};
    if (spng_get_iccp(context, &icc) == 0) {
        const bool grey = header.color_type == SPNG_COLOR_TYPE_GRAYSCALE ||
                          header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA;
        using Input = ColourConversion::Input;
        const Input input = grey ? (wide ? Input::kWideGreyAsRgba : Input::kGreyAsRgba)
                                 : (wide ? Input::kWideRgba : Input::kRgba);
        auto conversion = ColourConversion::FromIcc(
            {reinterpret_cast<const std::uint8_t*>(icc.profile), icc.profile_len}, input);
        if (conversion) {
            return std::move(*conversion);
        }
    }
    double gamma = 0;
    if (spng_get_gama(context, &gamma) != 0 || gamma <= 0) {
        return std::nullopt;
    }
    std::optional<std::array<double, 8>> chromaticities;
    spng_chrm chrm{};
    if (spng_get_chrm(context, &chrm) == 0) {
        chromaticities = {chrm.white_point_x, chrm.white_point_y, chrm.red_x,  chrm.red_y,
                          chrm.green_x,       chrm.green_y,       chrm.blue_x, chrm.blue_y};
    }
    return ColourConversion::FromGamma(
        gamma, chromaticities,
        wide ? ColourConversion::Input::kWideRgba : ColourConversion::Input::kRgba);
}

/// Decodes rows one at a time into RGBA bytes in sRGB. A 16-bit file that is converted is
/// decoded at its own depth and reduced only once converted, so that its dark shades stay apart.
class RowDecoder {
public:
    RowDecoder(std::uint32_t width, std::optional<ColourConversion> conversion, bool wide)
        : conversion_(std::move(conversion)),
          deep_(conversion_ && wide ? std::size_t{width} * 4 : 0),
          row_(std::size_t{width} * 4) {}

    spng_format Format() const { return deep_.empty() ? SPNG_FMT_RGBA8 : SPNG_FMT_RGBA16; }
    /// Decodes the next row: 0, or SPNG_EOI once the last row is decoded, or an error.
    int Next(spng_ctx* context) {
        const int status = deep_.empty() ? spng_decode_row(context, row_.data(), row_.size())
                                         : spng_decode_row(context, deep_.data(), deep_.size() * 2);
        if ((status == 0 || status == SPNG_EOI) && conversion_) {
            if (deep_.empty()) {
                conversion_->Apply(row_);
            } else {
                conversion_->ApplyWide(deep_, row_);
            }
        }
        return status;
    }
    /// The last row decoded; in an interlaced file, only its pass's pixels are its own.
    std::span<const std::uint8_t> Row() const { return row_; }

private:
    std::optional<ColourConversion> conversion_;
    std::vector<std::uint16_t> deep_;
    std::vector<std::uint8_t> row_;
};

/// Hands the decoder exactly what it asks for, or says that the file ended first.
/// The file, and whether its picture is still wanted: once it is not, the file reads as broken.
struct Stream {
    QIODevice* file;
    const std::stop_token* stop;
};

int ReadFrom(spng_ctx* /*context*/, void* stream, void* into, std::size_t bytes) {
    const auto [file, stop] = *static_cast<Stream*>(stream);
    if (stop->stop_requested()) {
        return SPNG_IO_ERROR;
    }
    auto* at = static_cast<char*>(into);
    while (bytes > 0) {
        const qint64 read = file->read(at, static_cast<qint64>(bytes));
        if (read <= 0) {
            return SPNG_IO_EOF;
        }
        at += read;
        bytes -= static_cast<std::size_t>(read);
    }
    return 0;
}

/// The orientation that the file names so far, or `none`.
int OrientationOf(spng_ctx* context, int none) {
    spng_exif exif{};
    if (spng_get_exif(context, &exif) != 0) {
        return none;
    }
    return ExifOrientation({reinterpret_cast<const std::uint8_t*>(exif.data), exif.length});
}

/// Rows of an interlaced file come in seven passes, so the picture is gathered whole first.
bool ReadInterlaced(spng_ctx* context, const spng_ihdr& header, RowShrinker& shrinker,
                    RowDecoder& rows, const std::stop_token& stop) {
    // Where each pass's pixels begin in a row, and how far apart they lie.
    constexpr std::uint32_t kFirstColumn[] = {0, 4, 0, 2, 0, 1, 0};
    constexpr std::uint32_t kColumnStep[] = {8, 8, 4, 4, 2, 2, 1};
    const std::size_t stride = std::size_t{header.width} * 4;
    std::vector<std::uint8_t> whole(stride * header.height);
    int status = 0;
    do {
        if (stop.stop_requested()) {
            return false;
        }
        spng_row_info row{};
        status = spng_get_row_info(context, &row);
        if (status != 0) {
            break;
        }
        status = rows.Next(context);
        if (status == 0 || status == SPNG_EOI) {
            const std::uint8_t* from = rows.Row().data();
            std::uint8_t* into = &whole[row.row_num * stride];
            for (std::size_t x = kFirstColumn[row.pass]; x < header.width;
                 x += kColumnStep[row.pass]) {
                std::copy_n(from + x * 4, 4, into + x * 4);
            }
        }
    } while (status == 0);
    if (status != SPNG_EOI) {
        return false;
    }
    for (std::uint32_t y = 0; y < header.height; ++y) {
        shrinker.Add({&whole[y * stride], stride});
    }
    return true;
}

bool ReadInOrder(spng_ctx* context, RowShrinker& shrinker, RowDecoder& rows,
                 const std::stop_token& stop) {
    int status = 0;
    do {
        if (stop.stop_requested()) {
            return false;
        }
        status = rows.Next(context);
        if (status == 0 || status == SPNG_EOI) {
            shrinker.Add(rows.Row());
        }
    } while (status == 0);
    return status == SPNG_EOI;
}

/// Decodes the file, reducing it on the grid of `orientation` unless the file names its own
/// before its pixels. An orientation that it names only after them, too late for the grid, is
/// left in `orientation` if the grid was not laid for it.
Result<Image> DecodeOnGrid(QIODevice& file, int longestEdge, std::stop_token stop,
                           int& orientation) {
    const Context context(spng_ctx_new(0));
    if (!context) {
        return kTooLarge;
    }
    // Damage to the pixels or the header refuses the file; a damaged extra, such as a text, is
    // passed over as other decoders do.
    spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    // Extras such as profiles and texts are held whole: these bound what they may take.
    constexpr std::size_t kMostExtraBytes = std::size_t{64} << 20;
    spng_set_chunk_limits(context.get(), kMostBytes, kMostExtraBytes);
    Stream stream{&file, &stop};
    spng_set_png_stream(context.get(), ReadFrom, &stream);
    spng_ihdr header{};
    if (spng_get_ihdr(context.get(), &header) != 0) {
        return kDamaged;
    }
    if (IsTooLarge(header.width, header.height, header.interlace_method != 0)) {
        return kTooLarge;
    }
    RowDecoder rows(header.width, ConversionOf(context.get(), header), header.bit_depth == 16);
    if (spng_decode_image(context.get(), nullptr, 0, rows.Format(),
                          SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0) {
        return stop.stop_requested() ? kGivenUp : kDamaged;
    }
    const PixelSize size{static_cast<int>(header.width), static_cast<int>(header.height)};
    const int grid = OrientationOf(context.get(), orientation);
    RowShrinker shrinker(size, longestEdge, grid);
    const bool whole = header.interlace_method != 0
                           ? ReadInterlaced(context.get(), header, shrinker, rows, stop)
                           : ReadInOrder(context.get(), shrinker, rows, stop);
    // The rest of the file is read to its end, which checks the last of the pixel data too.
    const bool read = whole && spng_decode_chunks(context.get()) == 0;
    if (stop.stop_requested()) {
        return kGivenUp;
    }
    if (!read) {
        return kDamaged;
    }
    Image picture = std::move(shrinker).Finish();
    // Asked again, since the chunk may come after the pixels.
    const int named = OrientationOf(context.get(), grid);
    if (named == grid) {
        return picture;
    }
    if (ReducedSize(size, longestEdge) != size) {
        orientation = named;
    }
    return Upright(std::move(picture), named);
}

}  // namespace

Result<Image> DecodePng(QIODevice& file, int longestEdge, std::stop_token stop) {
    const qint64 start = file.pos();
    int orientation = 1;
    auto picture = DecodeOnGrid(file, longestEdge, stop, orientation);
    // An orientation named after the pixels came too late for the grid: the file is read again
    // knowing it, where it can be, so that the picture is reduced as if stored upright.
    if (picture && orientation != 1 && !file.isSequential() && file.seek(start)) {
        return DecodeOnGrid(file, longestEdge, std::move(stop), orientation);
    }
    return picture;
}

}  // namespace vorda
