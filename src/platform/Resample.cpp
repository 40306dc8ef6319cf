/*
 * Scales an image by mixing the four source pixels around each sample. The column neighbours are
 * worked out once and shared by all bands. Each band stretches the source rows it needs to the
 * output's width, then mixes two of them into each output row. Bands write separate rows and keep
 * their own row buffers, so they need no lock.
 */
#include "platform/Resample.h"

#include <algorithm>
#include <vector>

#include "platform/RowBands.h"

namespace vorda {
namespace {

constexpr std::uint32_t kWholeWeight = 256;

/// The two source columns or rows between which a sample lies.
struct Neighbours {
    int first;
    int second;
    std::uint32_t secondWeight;
};

/// Whole-number arithmetic keeps every position exact, however large the images are.
Neighbours NeighboursOf(int position, int length, int sourceLength) {
    const std::int64_t scaled = std::int64_t{position} * sourceLength;
    const int first = static_cast<int>(scaled / length);
    // The remainder becomes a weight from 0 to 256, rounded to the nearest. Going from 4 to 8
    // pixels, position 3 scales to 12: first is 12 / 8 = 1, and the remainder 4 gives (1024 + 4) /
    // 8 = 128, halfway.
    const auto weight = (scaled % length * kWholeWeight + length / 2) / length;
    // At the far edge the second neighbour falls back to the last pixel, so no read goes past the
    // end.
    return {first, std::min(first + 1, sourceLength - 1), static_cast<std::uint32_t>(weight)};
}

/// Mixes two channels at a time, each in its own half of a word.
Pixel Mix(Pixel first, Pixel second, std::uint32_t secondWeight) {
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    constexpr std::uint32_t kHalves = 0x00800080;
    const auto mixLanes = [secondWeight](Pixel a, Pixel b) {
        // The weights add up to 256, so a channel reaches at most 255 * 256 + 128 = 65408, which
        // fits its 16 bits and cannot carry into the other one. The added half rounds the result.
        return (a & kLanes) * (kWholeWeight - secondWeight) + (b & kLanes) * secondWeight + kHalves;
    };
    // Red and blue are shifted down after mixing. Alpha and green were shifted before it, so their
    // results already lie in the right bytes.
    return ((mixLanes(first, second) >> 8) & kLanes) |
           (mixLanes(first >> 8, second >> 8) & ~kLanes);
}

/// A source row brought to the output's width. Kept, since many output rows may share it.
class StretchedRow {
public:
    StretchedRow(const Image& source, std::span<const Neighbours> columns)
        : source_(&source), columns_(columns), pixels_(columns.size()) {}

    bool Holds(int rowFromBottom) const { return row_ == rowFromBottom; }

    std::span<const Pixel> Of(int rowFromBottom) {
        if (!Holds(rowFromBottom)) {
            row_ = rowFromBottom;
            // Rows are counted from the bottom here but stored from the top.
            const auto row = source_->Row(source_->Height() - 1 - rowFromBottom);
            std::ranges::transform(columns_, pixels_.begin(), [row](const Neighbours& column) {
                return Mix(row[column.first], row[column.second], column.secondWeight);
            });
        }
        return pixels_;
    }

private:
    const Image* source_;
    std::span<const Neighbours> columns_;
    std::vector<Pixel> pixels_;
    int row_ = -1;
};

void ResampleRows(const Image& source, std::span<const Neighbours> columns, Image& output,
                  int firstRow, int endRow) {
    StretchedRow lower(source, columns);
    StretchedRow upper(source, columns);
    for (int y = firstRow; y < endRow; ++y) {
        const Neighbours rows = NeighboursOf(y, output.Height(), source.Height());
        // As y rises, the former upper row often becomes the lower one; swapping the buffers saves
        // stretching it again.
        if (upper.Holds(rows.first)) {
            std::swap(lower, upper);
        }
        const auto below = lower.Of(rows.first);
        std::transform(
            below.begin(), below.end(), upper.Of(rows.second).begin(),
            output.Row(output.Height() - 1 - y).begin(),
            [weight = rows.secondWeight](Pixel a, Pixel b) { return Mix(a, b, weight); });
    }
}

}  // namespace

Image Resample(const Image& source, PixelSize size) {
    std::vector<Neighbours> columns;
    columns.reserve(size.width);
    for (int x = 0; x < size.width; ++x) {
        columns.push_back(NeighboursOf(x, size.width, source.Width()));
    }
    // The pixels start out unwritten, so the bands must cover every row.
    Image output(size);
    ForEachRowBand(size, [&](int firstRow, int endRow) {
        ResampleRows(source, columns, output, firstRow, endRow);
    });
    return output;
}

}  // namespace vorda
