#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <gif_lib.h>

#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Refusals.h"
#include "qt/services/decoding/RowShrinker.h"

namespace vorda {
namespace {

/// Where giflib reads the file from.
struct Source {
    FileBytes file;
    std::size_t at = 0;
};

int ReadSource(GifFileType* gif, GifByteType* into, int count) {
    Source& source = *static_cast<Source*>(gif->UserData);
    const std::size_t bytes =
        std::min(static_cast<std::size_t>(std::max(count, 0)), source.file.size() - source.at);
    std::copy_n(source.file.data() + source.at, bytes, into);
    source.at += bytes;
    return static_cast<int>(bytes);
}

struct CloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, CloseGif>;

/// A file read up to the pixels of its first picture, with what the extensions before it say.
struct Opened {
    Gif gif;
    int transparent = NO_TRANSPARENT_COLOR;
};

/// Reads the extensions that come before the first picture, keeping the transparent colour of
/// the last graphic control among them.
bool SkipExtension(GifFileType* gif, int& transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
        return false;
    }
    for (bool first = true; block != nullptr; first = false) {
        GraphicsControlBlock control{};
        if (first && code == GRAPHICS_EXT_FUNC_CODE &&
            DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
            transparent = control.TransparentColor;
        }
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
            return false;
        }
    }
    return true;
}

Result<Opened> OpenFirstPicture(Source& source) {
    Opened opened{Gif(DGifOpen(&source, ReadSource, nullptr))};
    GifFileType* gif = opened.gif.get();
    if (gif == nullptr) {
        return kDamaged;
    }
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif, &record) == GIF_OK) {
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) == GIF_ERROR) {
                return kDamaged;
            }
            return opened;
        }
        // The trailer, before any picture, leaves nothing to show.
        if (record != EXTENSION_RECORD_TYPE || !SkipExtension(gif, opened.transparent)) {
            return kDamaged;
        }
    }
    return kDamaged;
}

/// The first picture's place on the logical screen, and the part of it that the screen shows.
struct Placement {
    PixelSize screen;
    int left = 0, top = 0, width = 0, height = 0;
    int shownLeft = 0, shownTop = 0, shownRight = 0, shownBottom = 0;

    int ShownWidth() const { return shownRight - shownLeft; }
    int ShownHeight() const { return shownBottom - shownTop; }
};

Placement Place(const GifFileType& gif) {
    const GifImageDesc& frame = gif.Image;
    Placement place;
    place.left = frame.Left, place.top = frame.Top;
    place.width = frame.Width, place.height = frame.Height;
    // A screen with no size takes the picture's; a picture past the screen is cut at its edge.
    place.screen = {gif.SWidth > 0 ? gif.SWidth : frame.Left + frame.Width,
                    gif.SHeight > 0 ? gif.SHeight : frame.Top + frame.Height};
    place.shownLeft = std::min(place.left, place.screen.width);
    place.shownTop = std::min(place.top, place.screen.height);
    place.shownRight = std::min(place.left + place.width, place.screen.width);
    place.shownBottom = std::min(place.top + place.height, place.screen.height);
    return place;
}

/// The shown part of the picture's indices, and how many of each row's pixels the data wrote:
/// it may end before the picture does.
struct Indices {
    /// Left as it comes: only what `written` counts is read.
    std::unique_ptr<std::uint8_t[]> shown;
    std::vector<int> written;
};

/// The picture's rows in the order the file stores them: an interlaced one in four passes.
std::vector<int> StoredRows(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    constexpr std::array<std::array<int, 2>, 4> kPasses{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [first, step] : kPasses) {
        for (int y = interlaced ? first : 0; y < height; y += interlaced ? step : 1) {
            rows.push_back(y);
        }
        if (!interlaced) {
            break;
        }
    }
    return rows;
}

/// Keeps what the screen shows of the first `count` pixels of a row: the picture's left edge is
/// never left of the screen's.
void Keep(const Placement& place, int row, const std::uint8_t* line, int count, Indices& kept) {
    const int y = place.top + row;
    if (y < place.shownTop || y >= place.shownBottom) {
        return;
    }
    const int shown = std::min(count, place.ShownWidth());
    const std::size_t at = static_cast<std::size_t>(y - place.shownTop);
    std::copy_n(line, shown, kept.shown.get() + at * place.ShownWidth());
    kept.written[at] = shown;
}

/// Reads again up to the row where the data ended, and that row a pixel at a time, for giflib
/// does not tell how much of a row it wrote before it found the end.
void ReadLastRow(FileBytes file, const Placement& place, const std::vector<int>& rows,
                 std::size_t failed, Indices& kept, const std::stop_token& stop) {
    Source source{file};
    auto opened = OpenFirstPicture(source);
    if (!opened) {
        return;
    }
    GifFileType* gif = opened->gif.get();
    std::vector<std::uint8_t> line(static_cast<std::size_t>(place.width));
    for (std::size_t i = 0; i < failed; ++i) {
        if (stop.stop_requested() || DGifGetLine(gif, line.data(), place.width) == GIF_ERROR) {
            return;
        }
    }
    int count = 0;
    while (count < place.width && DGifGetLine(gif, &line[count], 1) == GIF_OK) {
        ++count;
    }
    Keep(place, rows[failed], line.data(), count, kept);
}

Result<Indices> ReadIndices(FileBytes file, GifFileType* gif, const Placement& place,
                            const std::stop_token& stop) {
    Indices kept;
    kept.shown = std::make_unique_for_overwrite<std::uint8_t[]>(
        static_cast<std::size_t>(place.ShownWidth()) * place.ShownHeight());
    kept.written.resize(static_cast<std::size_t>(place.ShownHeight()));
    const std::vector<int> rows = StoredRows(place.height, gif->Image.Interlace);
    std::vector<std::uint8_t> line(static_cast<std::size_t>(place.width));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (stop.stop_requested()) {
            return kGivenUp;
        }
        if (DGifGetLine(gif, line.data(), place.width) == GIF_ERROR) {
            // A file cut short is damaged, as a PNG or JPEG is; data that ends before the picture
            // does, in a whole file, leaves the rest unwritten.
            if (gif->Error == D_GIF_ERR_READ_FAILED) {
                return kDamaged;
            }
            ReadLastRow(file, place, rows, i, kept, stop);
            if (stop.stop_requested()) {
                return kGivenUp;
            }
            break;
        }
        Keep(place, rows[i], line.data(), place.width, kept);
    }
    return kept;
}

/// Straight RGBA for every index: the transparent one clear, those the table lacks opaque black.
std::array<std::uint8_t, 256 * 4> Palette(const ColorMapObject& table, int transparent) {
    std::array<std::uint8_t, 256 * 4> palette{};
    for (int i = 0; i < 256; ++i) {
        if (i < table.ColorCount) {
            const GifColorType& colour = table.Colors[i];
            palette[i * 4] = colour.Red, palette[i * 4 + 1] = colour.Green,
                        palette[i * 4 + 2] = colour.Blue;
        }
        palette[i * 4 + 3] = i == transparent ? 0 : 0xFF;
    }
    return palette;
}

}  // namespace

// The first picture of the file, on its logical screen: what the picture does not cover, and
// what its data leaves unwritten, is transparent.
Result<Image> DecodeGif(FileBytes file, int longestEdge, std::stop_token stop) {
    Source source{file};
    auto opened = OpenFirstPicture(source);
    if (!opened) {
        return Failure{opened.Reason()};
    }
    GifFileType* gif = opened->gif.get();
    const ColorMapObject* table = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    const Placement place = Place(*gif);
    if (table == nullptr || place.width <= 0 || place.height <= 0) {
        return kDamaged;
    }
    // The screen's rows are made one at a time; the shown indices are held, a byte a pixel.
    if (IsTooLarge(place.screen.width, place.screen.height, false) ||
        IsTooLarge(place.width, place.height, false)) {
        return kTooLarge;
    }
    const auto indices = ReadIndices(file, gif, place, stop);
    if (!indices) {
        return Failure{indices.Reason()};
    }
    const auto palette = Palette(*table, opened->transparent);
    RowShrinker shrinker(place.screen, longestEdge);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(place.screen.width) * 4);
    for (int y = 0; y < place.screen.height; ++y) {
        if (stop.stop_requested()) {
            return kGivenUp;
        }
        std::ranges::fill(row, 0);
        if (y >= place.shownTop && y < place.shownBottom) {
            const std::size_t at = static_cast<std::size_t>(y - place.shownTop);
            const std::uint8_t* shown = indices->shown.get() + at * place.ShownWidth();
            std::uint8_t* out = row.data() + static_cast<std::size_t>(place.shownLeft) * 4;
            for (int x = 0; x < indices->written[at]; ++x) {
                std::copy_n(&palette[std::size_t{shown[x]} * 4], 4, out + std::size_t{4} * x);
            }
        }
        shrinker.Add(row);
    }
    return std::move(shrinker).Finish();
}

}  // namespace vorda
