#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "qt/services/decoding/ColourConversion.h"
#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Refusals.h"
#include "qt/services/decoding/RowShrinker.h"

namespace vorda {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kV5HeaderBytes = 124;
constexpr std::uint32_t kEmbeddedProfile = 0x4D424544;  // "MBED"

enum Compression : std::uint32_t {
    kPlain = 0,
    kRle8 = 1,
    kRle4 = 2,
    kMasks = 3,
    kEmbeddedJpeg = 4,
    kEmbeddedPng = 5,
    kAlphaMasks = 6,
};

std::uint32_t Little(FileBytes file, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | (at + i < file.size() ? file[at + i] : 0);
    }
    return value;
}

/// One channel of a pixel, picked out by its mask and scaled to a byte.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t most = 0;

    explicit Channel(std::uint32_t bits = 0)
        : mask(bits),
          shift(bits == 0 ? 0 : std::countr_zero(bits)),
          most(bits == 0 ? 0 : bits >> shift) {}

    std::uint8_t Of(std::uint32_t pixel, std::uint8_t absent) const {
        if (most == 0) {
            return absent;
        }
        const std::uint64_t value = (pixel & mask) >> shift;
        return static_cast<std::uint8_t>((value * 255 + most / 2) / most);
    }
};

struct Header {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = kPlain;
    Channel red, green, blue, alpha;
    /// Straight RGBA, four bytes a colour.
    std::vector<std::uint8_t> palette;
    std::size_t pixelsAt = 0;
    FileBytes profile;
};

bool FitsBits(const Header& header) {
    switch (header.compression) {
        case kPlain:
            return std::ranges::count(std::initializer_list<int>{1, 2, 4, 8, 16, 24, 32},
                                      header.bits) > 0;
        case kRle8:
            return header.bits == 8;
        case kRle4:
            return header.bits == 4;
        case kMasks:
        case kAlphaMasks:
            return header.bits == 16 || header.bits == 32;
        default:
            return false;
    }
}

void ReadMasks(Header& header, FileBytes file, std::uint32_t infoBytes) {
    if (header.compression == kPlain) {
        if (header.bits == 16) {
            header.red = Channel(0x7C00), header.green = Channel(0x03E0),
            header.blue = Channel(0x001F);
        } else {
            header.red = Channel(0xFF0000), header.green = Channel(0xFF00),
            header.blue = Channel(0xFF);
        }
        return;
    }
    // Masks follow a 40-byte header, and are part of any longer one.
    const std::size_t at = kFileHeaderBytes + kInfoHeaderBytes;
    header.red = Channel(Little(file, at, 4));
    header.green = Channel(Little(file, at + 4, 4));
    header.blue = Channel(Little(file, at + 8, 4));
    if (header.compression == kAlphaMasks || infoBytes >= kInfoHeaderBytes + 16) {
        header.alpha = Channel(Little(file, at + 12, 4));
    }
}

void ReadPalette(Header& header, FileBytes file, std::size_t at, std::uint32_t count, int entry) {
    if (header.bits > 8) {
        return;
    }
    const std::uint32_t most = 1U << header.bits;
    count = count == 0 || count > most ? most : count;
    // Every index names a colour: those that the table lacks are opaque black.
    header.palette.assign(std::size_t{most} * 4, 0);
    for (std::uint32_t i = 0; i < most; ++i) {
        header.palette[i * 4 + 3] = 0xFF;
    }
    for (std::uint32_t i = 0; i < count && at + entry * (i + 1) <= file.size(); ++i) {
        const std::size_t from = at + std::size_t{i} * entry;
        header.palette[i * 4] = file[from + 2];
        header.palette[i * 4 + 1] = file[from + 1];
        header.palette[i * 4 + 2] = file[from];
    }
}

/// The size and depth, wherever the kind of header keeps them.
std::optional<Failure> ReadSize(Header& header, FileBytes file, std::uint32_t infoBytes) {
    const std::size_t at = kFileHeaderBytes + 4;
    long long height = 0;
    if (infoBytes == kCoreHeaderBytes) {
        header.width = static_cast<int>(Little(file, at, 2));
        height = static_cast<std::int16_t>(Little(file, at + 2, 2));
        header.bits = static_cast<int>(Little(file, at + 6, 2));
    } else {
        header.width = static_cast<std::int32_t>(Little(file, at, 4));
        height = static_cast<std::int32_t>(Little(file, at + 4, 4));
        header.bits = static_cast<int>(Little(file, at + 10, 2));
        header.compression = infoBytes >= 20 ? Little(file, at + 12, 4) : kPlain;
    }
    header.topDown = height < 0;
    height = std::abs(height);
    if (header.width <= 0 || height == 0 || height > INT32_MAX) {
        return kDamaged;
    }
    header.height = static_cast<int>(height);
    return std::nullopt;
}

/// Whether the pixels are stored in a way that is decoded here.
std::optional<Failure> CheckKind(const Header& header, std::uint32_t infoBytes) {
    // Headers of 16 to 64 bytes other than these are the second OS/2 kind, whose compression
    // codes past RLE mean others than Windows' do.
    const bool os2 = infoBytes != kCoreHeaderBytes && infoBytes != kInfoHeaderBytes &&
                     infoBytes != 52 && infoBytes != 56 && infoBytes != 108 &&
                     infoBytes != kV5HeaderBytes;
    if (os2 && header.compression > kRle4) {
        return kUnsupported;
    }
    if (!FitsBits(header)) {
        // Valid kinds that are not decoded here: 64 bits a pixel, and pictures in other formats.
        const bool valid = header.bits == 64 || header.compression == kEmbeddedJpeg ||
                           header.compression == kEmbeddedPng;
        return valid ? kUnsupported : kDamaged;
    }
    return std::nullopt;
}

/// A version 5 header may embed a colour profile, placed from the header's start. One that the
/// file does not hold whole, as in a file cut short, is taken for none.
void ReadProfile(Header& header, FileBytes file, std::uint32_t infoBytes) {
    if (infoBytes != kV5HeaderBytes || Little(file, kFileHeaderBytes + 56, 4) != kEmbeddedProfile) {
        return;
    }
    const std::size_t from = kFileHeaderBytes + Little(file, kFileHeaderBytes + 112, 4);
    const std::size_t bytes = Little(file, kFileHeaderBytes + 116, 4);
    if (from <= file.size() && bytes <= file.size() - from) {
        header.profile = file.subspan(from, bytes);
    }
}

// The file header's own length field is not read: many writers get it wrong, and the file's
// real length is known.
Result<Header> ReadHeader(FileBytes file) {
    if (file.size() < kFileHeaderBytes + 4) {
        return kDamaged;
    }
    const std::uint32_t infoBytes = Little(file, kFileHeaderBytes, 4);
    if (infoBytes < kCoreHeaderBytes || kFileHeaderBytes + infoBytes > file.size()) {
        return kDamaged;
    }
    if (infoBytes > kV5HeaderBytes) {
        return kUnsupported;
    }
    Header header;
    if (const auto refusal = ReadSize(header, file, infoBytes)) {
        return *refusal;
    }
    if (const auto refusal = CheckKind(header, infoBytes)) {
        return *refusal;
    }
    ReadMasks(header, file, infoBytes);
    const bool core = infoBytes == kCoreHeaderBytes;
    const bool maskTable = infoBytes == kInfoHeaderBytes &&
                           (header.compression == kMasks || header.compression == kAlphaMasks);
    const std::size_t tableAt =
        kFileHeaderBytes + infoBytes + (maskTable ? (header.compression == kMasks ? 12 : 16) : 0);
    const std::uint32_t colours = core ? 0 : Little(file, kFileHeaderBytes + 32, 4);
    ReadPalette(header, file, tableAt, colours, core ? 3 : 4);
    header.pixelsAt = Little(file, 10, 4);
    // A file cut short shows the rows it holds, but one that holds none is no picture.
    if (header.pixelsAt >= file.size()) {
        return kDamaged;
    }
    ReadProfile(header, file, infoBytes);
    return header;
}

/// Sets one pixel of an uncompressed row, or leaves it transparent where the file ends first.
void PlainPixel(const Header& header, FileBytes row, int x, std::uint8_t* out) {
    const std::size_t bit = std::size_t{static_cast<unsigned>(x)} * header.bits;
    const std::size_t bytes = (header.bits + 7) / 8;
    if (bit / 8 + bytes > row.size()) {
        std::fill_n(out, 4, 0);
        return;
    }
    if (header.bits <= 8) {
        const int shift = 8 - header.bits - static_cast<int>(bit % 8);
        const unsigned index = (row[bit / 8] >> shift) & ((1U << header.bits) - 1);
        std::copy_n(&header.palette[std::size_t{index} * 4], 4, out);
        return;
    }
    const std::uint32_t pixel = Little(row, bit / 8, static_cast<int>(bytes));
    out[0] = header.red.Of(pixel, 0);
    out[1] = header.green.Of(pixel, 0);
    out[2] = header.blue.Of(pixel, 0);
    out[3] = header.alpha.Of(pixel, 0xFF);
}

std::size_t Stride(const Header& header) {
    return (std::size_t{static_cast<unsigned>(header.width)} * header.bits + 31) / 32 * 4;
}

/// The bytes of a row as the file stores it, counted from the first stored: as many as it holds.
FileBytes StoredRow(const Header& header, FileBytes file, std::size_t stored) {
    const std::size_t stride = Stride(header);
    const std::size_t start = std::min(file.size(), header.pixelsAt + stored * stride);
    return file.subspan(start, std::min(stride, file.size() - start));
}

/// Whether any pixel that the file holds has alpha bits set. Writers that leave the channel
/// unused fill it with zeros, and a picture wholly transparent would show nothing: one whose
/// alpha is zero throughout is opaque.
bool AnyAlpha(const Header& header, FileBytes file, const std::stop_token& stop) {
    const std::size_t bytes = static_cast<std::size_t>(header.bits) / 8;
    for (std::size_t stored = 0; stored < static_cast<std::size_t>(header.height); ++stored) {
        const FileBytes row = StoredRow(header, file, stored);
        if (row.empty() || stop.stop_requested()) {
            break;
        }
        const std::size_t pixels = std::min<std::size_t>(header.width, row.size() / bytes);
        for (std::size_t x = 0; x < pixels; ++x) {
            if ((Little(row, x * bytes, static_cast<int>(bytes)) & header.alpha.mask) != 0) {
                return true;
            }
        }
    }
    return false;
}

void ReadPlain(const Header& header, FileBytes file, RowShrinker& shrinker,
               const std::optional<ColourConversion>& colours, const std::stop_token& stop) {
    std::vector<std::uint8_t> row(std::size_t{static_cast<unsigned>(header.width)} * 4);
    for (int y = 0; y < header.height && !stop.stop_requested(); ++y) {
        // The rows of a file cut short that it does not hold are transparent: the top ones,
        // unless it is stored top down.
        const FileBytes bytes = StoredRow(header, file, header.topDown ? y : header.height - 1 - y);
        for (int x = 0; x < header.width; ++x) {
            PlainPixel(header, bytes, x, &row[std::size_t{static_cast<unsigned>(x)} * 4]);
        }
        if (colours) {
            colours->Apply(row);
        }
        shrinker.Add(row);
    }
}

struct Free {
    void operator()(std::uint8_t* bytes) const { std::free(bytes); }
};
/// Zeroed memory that the system hands out as it is first touched, so that a large picture takes
/// no time before the codes paint it and a stop is seen at once.
using Zeroed = std::unique_ptr<std::uint8_t[], Free>;

/// Run-length coded indices, painted onto a transparent picture: the codes may skip pixels,
/// which stay transparent.
void ReadRunLengths(const Header& header, FileBytes file, std::uint8_t* picture,
                    const std::stop_token& stop) {
    const std::size_t width = static_cast<unsigned>(header.width);
    const bool four = header.compression == kRle4;
    std::size_t x = 0;
    std::size_t y = 0;
    const auto paint = [&](unsigned index) {
        if (x < width && y < static_cast<std::size_t>(header.height)) {
            const std::size_t row = header.topDown ? y : header.height - 1 - y;
            std::copy_n(&header.palette[std::size_t{index} * 4], 4,
                        &picture[(row * width + x) * 4]);
        }
        ++x;
    };
    const auto nibble = [four](std::uint8_t byte, std::size_t i) {
        return four ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte;
    };
    // The codes may paint or skip little each: the stop is looked at every so many.
    constexpr std::size_t kCodesBetweenStops = 1 << 12;
    for (std::size_t at = header.pixelsAt, codes = 0;
         at + 1 < file.size() && y < std::size_t(header.height); ++codes) {
        if (codes % kCodesBetweenStops == 0 && stop.stop_requested()) {
            break;
        }
        const std::uint8_t count = file[at];
        const std::uint8_t value = file[at + 1];
        at += 2;
        if (count > 0) {
            for (std::size_t i = 0; i < count; ++i) {
                paint(nibble(value, i));
            }
        } else if (value == 0) {
            x = 0, ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (at + 1 >= file.size()) {
                break;
            }
            x += file[at], y += file[at + 1];
            at += 2;
        } else {
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            for (std::size_t i = 0; i < value && at + (four ? i / 2 : i) < file.size(); ++i) {
                paint(nibble(file[at + (four ? i / 2 : i)], i));
            }
            at += bytes + bytes % 2;
        }
    }
}

}  // namespace

Result<Image> DecodeBmp(FileBytes file, int longestEdge, std::stop_token stop) {
    auto header = ReadHeader(file);
    if (!header) {
        return Failure{header.Reason()};
    }
    const bool runs = header->compression == kRle4 || header->compression == kRle8;
    if (IsTooLarge(header->width, header->height, runs)) {
        return kTooLarge;
    }
    // Pictures of a palette take no alpha from the masks, whatever these say.
    if (header->bits > 8 && header->alpha.most != 0 && !AnyAlpha(*header, file, stop)) {
        (*header).alpha = Channel();
    }
    std::optional<ColourConversion> colours;
    if (!header->profile.empty()) {
        // One that cannot be used leaves the colours as stored.
        auto read = ColourConversion::FromIcc(header->profile, ColourConversion::Input::kRgba);
        if (read) {
            colours = std::move(*read);
        }
    }
    RowShrinker shrinker({header->width, header->height}, longestEdge);
    if (!runs) {
        ReadPlain(*header, file, shrinker, colours, stop);
        return stop.stop_requested() ? Result<Image>(kGivenUp) : std::move(shrinker).Finish();
    }
    const std::size_t stride = std::size_t{static_cast<unsigned>(header->width)} * 4;
    const Zeroed picture(static_cast<std::uint8_t*>(std::calloc(stride * header->height, 1)));
    if (!picture) {
        return kTooLarge;
    }
    ReadRunLengths(*header, file, picture.get(), stop);
    for (int y = 0; y < header->height && !stop.stop_requested(); ++y) {
        const std::span<std::uint8_t> row(picture.get() + y * stride, stride);
        if (colours) {
            colours->Apply(row);
        }
        shrinker.Add(row);
    }
    return stop.stop_requested() ? Result<Image>(kGivenUp) : std::move(shrinker).Finish();
}

}  // namespace vorda
