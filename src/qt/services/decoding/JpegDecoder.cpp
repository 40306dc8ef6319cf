#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <jpeglib.h>
// Only after the library's own header, whose configuration decides which messages there are.
#include <jerror.h>

#include "qt/services/decoding/ColourConversion.h"
#include "qt/services/decoding/Decoders.h"
#include "qt/services/decoding/Orientation.h"
#include "qt/services/decoding/Refusals.h"
#include "qt/services/decoding/RowShrinker.h"

namespace vorda {
namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr int kIccMarker = JPEG_APP0 + 2;
constexpr int kScaleDenominator = 8;
/// Each scan is a pass over the whole picture, and a file may repeat one without end. Encoders
/// write a few dozen at most.
constexpr int kMostScans = 300;

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    int fatal = 0;
    /// The decoder makes up what a file has lost and goes on, saying so only in a warning.
    bool lost = false;
};

void Escape(j_common_ptr info) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    errors->fatal = errors->manager.msg_code;
    std::longjmp(errors->escape, 1);
}

void Note(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    const int code = errors->manager.msg_code;
    if (level < 0 &&
        (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE ||
         code == JWRN_ARITH_BAD_CODE || code == JWRN_MUST_RESYNC)) {
        errors->lost = true;
    }
}

/// Feeds the decoder from the file a block at a time.
struct Source {
    jpeg_source_mgr manager{};
    QIODevice* file = nullptr;
    std::array<JOCTET, 64 * 1024> block{};
};

/// Ends a decode whose picture is no longer wanted.
void GiveUpIfUnwanted(j_common_ptr info);

boolean FillBlock(j_decompress_ptr info) {
    GiveUpIfUnwanted(reinterpret_cast<j_common_ptr>(info));
    auto* source = reinterpret_cast<Source*>(info->src);
    qint64 read = source->file->read(reinterpret_cast<char*>(source->block.data()),
                                     static_cast<qint64>(source->block.size()));
    if (read <= 0) {
        // As the library's own sources do: say so, and end the picture there.
        WARNMS(info, JWRN_JPEG_EOF);
        source->block[0] = 0xFF;
        source->block[1] = JPEG_EOI;
        read = 2;
    }
    source->manager.next_input_byte = source->block.data();
    source->manager.bytes_in_buffer = static_cast<std::size_t>(read);
    return TRUE;
}

void SkipBytes(j_decompress_ptr info, long bytes) {
    jpeg_source_mgr& manager = *info->src;
    while (bytes > static_cast<long>(manager.bytes_in_buffer)) {
        bytes -= static_cast<long>(manager.bytes_in_buffer);
        FillBlock(info);
    }
    if (bytes > 0) {
        manager.next_input_byte += bytes;
        manager.bytes_in_buffer -= static_cast<std::size_t>(bytes);
    }
}

void Nothing(j_decompress_ptr /*info*/) {}

void ReadFrom(jpeg_decompress_struct& info, Source& source) {
    source.manager.init_source = Nothing;
    source.manager.fill_input_buffer = FillBlock;
    source.manager.skip_input_data = SkipBytes;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = Nothing;
    info.src = &source.manager;
}

/// Everything of one decode that outlives a jump out of the decoder lives here, in the frame of
/// the caller, so that no jump skips a destructor.
struct Job {
    jpeg_decompress_struct info{};
    Errors errors;
    Source source;
    int longestEdge = 0;
    std::optional<Failure> refusal;
    std::optional<RowShrinker> shrinker;
    std::optional<ColourConversion> conversion;
    std::vector<std::uint8_t> row;
    std::vector<std::uint8_t> rgba;
    bool cmyk = false;
    int orientation = 1;
    std::stop_token stop;
    jpeg_progress_mgr progress{};
};

/// Ends the decode with this reason, by the way an error does, which releases the decoder. No
/// frame between here and there has a destructor to run.
[[noreturn]] void EndWith(j_common_ptr info, const Failure& reason) {
    auto& job = *static_cast<Job*>(info->client_data);
    job.refusal = reason;
    std::longjmp(job.errors.escape, 1);
}

void GiveUpIfUnwanted(j_common_ptr info) {
    if (static_cast<Job*>(info->client_data)->stop.stop_requested()) {
        EndWith(info, kGivenUp);
    }
}

/// Called by the decoder before each row of blocks that it reads and each row that it gives.
void Progress(j_common_ptr info) {
    GiveUpIfUnwanted(info);
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) {
        EndWith(info, kUnsupported);
    }
}

/// The smallest reduction that keeps the longer edge at least `longestEdge` and ends both edges
/// on whole pixels. Where an edge ends inside a pixel, the decoder makes that pixel partly from
/// memory it never wrote; without it, the pixels left would cover less than the picture, short
/// at the stored right and bottom, which a turn can bring to the upright left and top. An
/// eighth is never asked for: there the decoder builds some pixels of colour partly from memory
/// it never wrote, too.
int ScaleNumerator(const jpeg_decompress_struct& info, int longestEdge) {
    constexpr int kLeast = 2;
    const long long longer = std::max(info.image_width, info.image_height);
    const auto whole = [](JDIMENSION edge, int numerator) {
        return std::uint64_t{edge} * numerator % kScaleDenominator == 0;
    };
    for (int numerator = kLeast; numerator < kScaleDenominator; ++numerator) {
        if (longer * numerator >= static_cast<long long>(longestEdge) * kScaleDenominator &&
            whole(info.image_width, numerator) && whole(info.image_height, numerator)) {
            return numerator;
        }
    }
    return kScaleDenominator;
}

/// Reads what the header brought: the size, the orientation and the colour profile. This and the
/// other steps that make C++ objects stay out of line, outside the frame that an error jumps to.
[[gnu::noinline]] bool Prepare(Job& job, JOCTET* icc, unsigned iccBytes) {
    const std::unique_ptr<JOCTET, decltype(&std::free)> owned(icc, &std::free);
    jpeg_decompress_struct& info = job.info;
    if (IsTooLarge(info.image_width, info.image_height, false)) {
        job.refusal = kTooLarge;
        return false;
    }
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr;
         marker = marker->next) {
        if (marker->marker == kExifMarker && marker->data_length > 6 &&
            std::equal(marker->data, marker->data + 6, "Exif\0\0")) {
            job.orientation = ExifOrientation({marker->data, marker->data_length});
            break;
        }
    }
    job.cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    if (icc != nullptr) {
        const auto input = !job.cmyk               ? ColourConversion::Input::kRgba
                           : info.saw_Adobe_marker ? ColourConversion::Input::kInvertedCmyk
                                                   : ColourConversion::Input::kCmyk;
        const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
        auto conversion = ColourConversion::FromIcc(
            {icc, iccBytes}, grey ? ColourConversion::Input::kGreyAsRgba : input);
        // A profile that cannot be used leaves the colours as stored, or CMYK to the formula.
        if (conversion) {
            job.conversion = std::move(*conversion);
        }
    }
    info.out_color_space = job.cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    info.scale_num = ScaleNumerator(info, job.longestEdge);
    info.scale_denom = kScaleDenominator;
    info.mem->max_memory_to_use = kMostBytes;
    return true;
}

[[gnu::noinline]] void StartRows(Job& job) {
    const jpeg_decompress_struct& info = job.info;
    job.shrinker.emplace(
        PixelSize{static_cast<int>(info.output_width), static_cast<int>(info.output_height)},
        job.longestEdge, job.orientation);
    job.row.resize(static_cast<std::size_t>(info.output_width) * 4);
    job.rgba.resize(job.row.size());
}

/// Brings CMYK to RGB by the plain formula where the file names no profile.
void PlainCmyk(const std::vector<std::uint8_t>& cmyk, std::vector<std::uint8_t>& rgba,
               bool inverted) {
    for (std::size_t at = 0; at < cmyk.size(); at += 4) {
        const auto ink = [&](int channel) {
            const int stored = cmyk[at + channel];
            return inverted ? stored : 255 - stored;
        };
        const int black = ink(3);
        for (int channel = 0; channel < 3; ++channel) {
            rgba[at + channel] = static_cast<std::uint8_t>((ink(channel) * black + 127) / 255);
        }
        rgba[at + 3] = 0xFF;
    }
}

[[gnu::noinline]] void TakeRow(Job& job) {
    if (job.cmyk) {
        if (job.conversion) {
            job.conversion->ApplyCmyk(job.row, job.rgba);
        } else {
            PlainCmyk(job.row, job.rgba, job.info.saw_Adobe_marker != 0);
        }
        job.shrinker->Add(job.rgba);
        return;
    }
    if (job.conversion) {
        job.conversion->Apply(job.row);
    }
    job.shrinker->Add(job.row);
}

/// Runs the decoder. Only plain values live in this frame, since an error jumps back into it.
bool Run(Job& job) {
    jpeg_decompress_struct& info = job.info;
    info.err = jpeg_std_error(&job.errors.manager);
    job.errors.manager.error_exit = Escape;
    job.errors.manager.emit_message = Note;
    if (setjmp(job.errors.escape) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.client_data = &job;
    job.progress.progress_monitor = Progress;
    info.progress = &job.progress;
    ReadFrom(info, job.source);
    jpeg_save_markers(&info, kExifMarker, 0xFFFF);
    jpeg_save_markers(&info, kIccMarker, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    JOCTET* icc = nullptr;
    unsigned iccBytes = 0;
    if (jpeg_read_icc_profile(&info, &icc, &iccBytes) == 0) {
        icc = nullptr;
    }
    if (!Prepare(job, icc, iccBytes)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    StartRows(job);
    JSAMPROW row = job.row.data();
    while (info.output_scanline < info.output_height) {
        jpeg_read_scanlines(&info, &row, 1);
        TakeRow(job);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

Failure ReasonOf(int fatal) {
    switch (fatal) {
        case JERR_OUT_OF_MEMORY:
        case JERR_NO_BACKING_STORE:
            return kTooLarge;
        // Samples of other than 8 bits, and the lossless and hierarchical processes.
        case JERR_BAD_PRECISION:
        case JERR_SOF_UNSUPPORTED:
            return kUnsupported;
        default:
            return kDamaged;
    }
}

}  // namespace

Result<Image> DecodeJpeg(QIODevice& file, int longestEdge, std::stop_token stop) {
    Job job;
    job.longestEdge = longestEdge;
    job.source.file = &file;
    job.stop = std::move(stop);
    if (!Run(job)) {
        return job.refusal ? *job.refusal : ReasonOf(job.errors.fatal);
    }
    if (job.errors.lost) {
        return kDamaged;
    }
    return std::move(*job.shrinker).Finish();
}

}  // namespace vorda
