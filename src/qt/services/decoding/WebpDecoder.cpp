#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <webp/decode.h>
#include <webp/demux.h>

#include "qt/services/decoding/ColourConversion.h"
#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Orientation.h"
#include "qt/services/decoding/Refusals.h"
#include "qt/services/decoding/RowShrinker.h"

namespace vorda {
namespace {

struct DemuxRelease {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};

/// The bytes of the first chunk of a kind, or none.
std::vector<std::uint8_t> ChunkOf(WebPDemuxer* demux, const char* fourCc) {
    WebPChunkIterator chunk{};
    std::vector<std::uint8_t> bytes;
    if (WebPDemuxGetChunk(demux, fourCc, 1, &chunk) != 0) {
        bytes.assign(chunk.chunk.bytes, chunk.chunk.bytes + chunk.chunk.size);
    }
    WebPDemuxReleaseChunkIterator(&chunk);
    return bytes;
}

Failure Refusal(VP8StatusCode status) {
    switch (status) {
        case VP8_STATUS_OUT_OF_MEMORY:
            return kTooLarge;
        case VP8_STATUS_UNSUPPORTED_FEATURE:
            return kUnsupported;
        default:
            return kDamaged;
    }
}

/// Decoded RGBA, freed by the decoder's own call.
struct Decoded {
    WebPDecoderConfig config{};
    Decoded() { WebPInitDecoderConfig(&config); }
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;
    ~Decoded() { WebPFreeDecBuffer(&config.output); }

    const WebPRGBABuffer& Pixels() const { return config.output.u.RGBA; }
};

/// The conversion that the file's profile asks for; none where it has none, or one that cannot
/// be used.
std::optional<ColourConversion> ColoursOf(WebPDemuxer* demux) {
    const std::vector<std::uint8_t> icc = ChunkOf(demux, "ICCP");
    if (icc.empty()) {
        return std::nullopt;
    }
    auto conversion = ColourConversion::FromIcc(icc, ColourConversion::Input::kRgba);
    return conversion ? std::move(*conversion) : std::nullopt;
}

/// Decodes a piece of the frame at a time, so that a decode no longer wanted ends between two.
/// The decoder may wait for several pieces before it does the work of them all. None says that it
/// was stopped.
std::optional<VP8StatusCode> DecodeUnlessStopped(const WebPData& frame, Decoded& decoded,
                                                 const std::stop_token& stop) {
    constexpr std::size_t kPieceBytes = 64 * 1024;
    const std::unique_ptr<WebPIDecoder, decltype(&WebPIDelete)> decoder(
        WebPIDecode(nullptr, 0, &decoded.config), &WebPIDelete);
    if (!decoder) {
        return VP8_STATUS_OUT_OF_MEMORY;
    }
    VP8StatusCode status = VP8_STATUS_SUSPENDED;
    for (std::size_t given = 0;
         status == VP8_STATUS_SUSPENDED && given < frame.size && !stop.stop_requested();) {
        given = std::min(frame.size, given + kPieceBytes);
        status = WebPIUpdate(decoder.get(), frame.bytes, given);
    }
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    return status == VP8_STATUS_SUSPENDED ? VP8_STATUS_NOT_ENOUGH_DATA : status;
}

/// The decoded frame at its place on the canvas, or the canvas itself if they are one, upright.
Image Placed(const Decoded& decoded, const WebPIterator& frame, PixelSize canvas, bool whole,
             const std::optional<ColourConversion>& colours, int longestEdge, int orientation) {
    const WebPRGBABuffer& pixels = decoded.Pixels();
    const int width = decoded.config.output.width;
    const int height = decoded.config.output.height;
    const PixelSize size = whole ? PixelSize{width, height} : canvas;
    RowShrinker shrinker(size, longestEdge, orientation);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size.width) * 4);
    for (int y = 0; y < size.height; ++y) {
        const int frameY = whole ? y : y - frame.y_offset;
        std::ranges::fill(row, 0);
        if (frameY >= 0 && frameY < height) {
            const std::uint8_t* from =
                pixels.rgba + static_cast<std::size_t>(frameY) * pixels.stride;
            std::copy_n(from, std::size_t{4} * width,
                        row.begin() + (whole ? 0 : std::size_t{4} * frame.x_offset));
        }
        if (colours) {
            colours->Apply(row);
        }
        shrinker.Add(row);
    }
    return std::move(shrinker).Finish();
}

}  // namespace

Result<Image> DecodeWebp(FileBytes file, int longestEdge, std::stop_token stop) {
    const WebPData data{file.data(), file.size()};
    const std::unique_ptr<WebPDemuxer, DemuxRelease> demux(WebPDemux(&data));
    if (!demux) {
        return kDamaged;
    }
    const PixelSize canvas{static_cast<int>(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH)),
                           static_cast<int>(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT))};
    WebPIterator frame{};
    if (WebPDemuxGetFrame(demux.get(), 1, &frame) == 0) {
        return kDamaged;
    }
    const std::unique_ptr<WebPIterator, decltype(&WebPDemuxReleaseIterator)> releaseFrame(
        &frame, &WebPDemuxReleaseIterator);
    // Only the first picture of an animation is read; one smaller than the canvas lies on a
    // transparent canvas, and is held whole at its own size.
    const bool whole = frame.x_offset == 0 && frame.y_offset == 0 && frame.width == canvas.width &&
                       frame.height == canvas.height;
    if (IsTooLarge(canvas.width, canvas.height, !whole)) {
        return kTooLarge;
    }
    const auto colours = ColoursOf(demux.get());
    const std::vector<std::uint8_t> exif = ChunkOf(demux.get(), "EXIF");

    Decoded decoded;
    decoded.config.output.colorspace = MODE_RGBA;
    const PixelSize reduced = ReducedSize(canvas, longestEdge);
    if (whole && reduced != canvas) {
        decoded.config.options.use_scaling = 1;
        decoded.config.options.scaled_width = reduced.width;
        decoded.config.options.scaled_height = reduced.height;
    }
    const auto status = DecodeUnlessStopped(frame.fragment, decoded, stop);
    if (!status) {
        return kGivenUp;
    }
    if (*status != VP8_STATUS_OK) {
        return Refusal(*status);
    }
    return Placed(decoded, frame, canvas, whole, colours, longestEdge,
                  exif.empty() ? 1 : ExifOrientation(exif));
}

}  // namespace vorda
