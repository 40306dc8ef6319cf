#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Image.h"

namespace vorda {

/// Takes a picture's rows of straight-alpha RGBA bytes one at a time, top to bottom as stored,
/// and averages them down to no more than `longestEdge` on the longer side as they come, so a
/// large picture never has to be held whole. Rows that never come stay transparent.
///
/// The picture comes out upright by its EXIF `orientation`. The pixels averaged together are
/// counted off from the stored corner that shows at the top left, so that a picture gives the
/// same pixels whichever way it was stored.
class RowShrinker {
public:
    RowShrinker(PixelSize source, int longestEdge, int orientation = 1);

    PixelSize Source() const { return source_; }
    void Add(std::span<const std::uint8_t> rgba);
    Image Finish() &&;

private:
    void Flush();

    PixelSize source_;
    int orientation_;
    /// Whether the rows are counted off from the last stored one.
    bool flipped_;
    Image target_;
    std::vector<int> column_;
    int nextRow_ = 0;
    int pendingRow_ = 0;
    int pendingCount_ = 0;
    int lastWritten_ = -1;
    /// Sums of premultiplied red, green, blue and alpha for each pixel of the pending row.
    std::vector<std::uint64_t> sums_;
    std::vector<std::uint32_t> counts_;
};

PixelSize ReducedSize(PixelSize size, int longestEdge);

}  // namespace vorda
