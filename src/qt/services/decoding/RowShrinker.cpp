#include "qt/services/decoding/RowShrinker.h"

#include <algorithm>
#include <cmath>

#include "qt/services/decoding/Orientation.h"

namespace vorda {
namespace {

/// Which of `bins` even runs of `count` pixels holds the one `at`, the runs counted off from the
/// last pixel if `fromEnd`.
int BinOf(int at, int count, int bins, bool fromEnd) {
    if (fromEnd) {
        return bins - 1 - BinOf(count - 1 - at, count, bins, false);
    }
    return static_cast<int>(std::int64_t{at} * bins / count);
}

}  // namespace

PixelSize ReducedSize(PixelSize size, int longestEdge) {
    const double scale =
        std::min(1.0, static_cast<double>(longestEdge) / std::max(size.width, size.height));
    return {std::max(1, static_cast<int>(std::lround(size.width * scale))),
            std::max(1, static_cast<int>(std::lround(size.height * scale)))};
}

RowShrinker::RowShrinker(PixelSize source, int longestEdge, int orientation)
    : source_(source),
      orientation_(orientation),
      flipped_(TurnOf(orientation).flipped),
      target_(ReducedSize(source, longestEdge)),
      column_(source.width),
      sums_(static_cast<std::size_t>(target_.Width()) * 4),
      counts_(target_.Width()) {
    const bool mirrored = TurnOf(orientation).mirrored;
    for (int x = 0; x < source.width; ++x) {
        column_[x] = BinOf(x, source.width, target_.Width(), mirrored);
    }
}

void RowShrinker::Add(std::span<const std::uint8_t> rgba) {
    if (nextRow_ >= source_.height) {
        return;
    }
    // Rows come top to bottom whichever way they are counted off, so the bins still come in order.
    const int row = BinOf(nextRow_++, source_.height, target_.Height(), flipped_);
    if (row != pendingRow_) {
        Flush();
        pendingRow_ = row;
    }
    ++pendingCount_;
    for (int x = 0; x < source_.width; ++x) {
        const std::uint8_t* pixel = &rgba[static_cast<std::size_t>(x) * 4];
        const std::uint32_t alpha = pixel[3];
        std::uint64_t* sum = &sums_[static_cast<std::size_t>(column_[x]) * 4];
        sum[0] += pixel[0] * alpha;
        sum[1] += pixel[1] * alpha;
        sum[2] += pixel[2] * alpha;
        sum[3] += alpha * 255;
        ++counts_[column_[x]];
    }
}

void RowShrinker::Flush() {
    if (pendingCount_ == 0) {
        return;
    }
    const auto out = target_.Row(pendingRow_);
    for (int x = 0; x < target_.Width(); ++x) {
        // Each sum holds values scaled by 255, so the division brings back bytes, rounded.
        const std::uint64_t divisor = std::uint64_t{counts_[x]} * 255;
        const auto channel = [&](int at) {
            return static_cast<Pixel>((sums_[static_cast<std::size_t>(x) * 4 + at] + divisor / 2) /
                                      divisor);
        };
        out[x] = channel(3) << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
    }
    std::ranges::fill(sums_, 0);
    std::ranges::fill(counts_, 0);
    pendingCount_ = 0;
    lastWritten_ = pendingRow_;
}

Image RowShrinker::Finish() && {
    Flush();
    // Every source row reaches some target row, so only those after the last written are blank.
    for (int y = lastWritten_ + 1; y < target_.Height(); ++y) {
        std::ranges::fill(target_.Row(y), Pixel{0});
    }
    return Upright(std::move(target_), orientation_);
}

}  // namespace vorda
