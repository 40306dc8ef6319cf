#include "qt/services/decoding/ColourConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

#include <lcms2.h>

#include "qt/services/decoding/Refusals.h"

namespace vorda {

/// Each conversion has a context of its own, so that conversions on several threads share nothing.
struct ColourConversion::Engine {
    cmsContext context = cmsCreateContext(nullptr, nullptr);
    cmsHPROFILE source = nullptr;
    cmsHTRANSFORM transform = nullptr;

    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() {
        if (transform != nullptr) {
            cmsDeleteTransform(transform);
        }
        if (source != nullptr) {
            cmsCloseProfile(source);
        }
        cmsDeleteContext(context);
    }
};

namespace {

bool IsWide(ColourConversion::Input input) {
    return input == ColourConversion::Input::kWideRgba ||
           input == ColourConversion::Input::kWideGreyAsRgba;
}

cmsUInt32Number PixelType(ColourConversion::Input input) {
    switch (input) {
        case ColourConversion::Input::kRgba:
            return TYPE_RGBA_8;
        case ColourConversion::Input::kGreyAsRgba:
            return TYPE_GRAY_8;
        case ColourConversion::Input::kCmyk:
            return TYPE_CMYK_8;
        case ColourConversion::Input::kInvertedCmyk:
            return TYPE_CMYK_8_REV;
        case ColourConversion::Input::kWideRgba:
            return TYPE_RGBA_16;
        case ColourConversion::Input::kWideGreyAsRgba:
            return TYPE_GRAY_16;
    }
    return TYPE_RGBA_8;
}

/// The rows that each kind of input is converted into; grey and CMYK become RGBA afterwards.
cmsUInt32Number ConvertedType(ColourConversion::Input input) {
    return input == ColourConversion::Input::kRgba || input == ColourConversion::Input::kWideRgba
               ? TYPE_RGBA_8
               : TYPE_RGB_8;
}

cmsColorSpaceSignature SpaceOf(ColourConversion::Input input) {
    switch (input) {
        case ColourConversion::Input::kGreyAsRgba:
        case ColourConversion::Input::kWideGreyAsRgba:
            return cmsSigGrayData;
        case ColourConversion::Input::kCmyk:
        case ColourConversion::Input::kInvertedCmyk:
            return cmsSigCmykData;
        case ColourConversion::Input::kRgba:
        case ColourConversion::Input::kWideRgba:
            break;
    }
    return cmsSigRgbData;
}

constexpr std::size_t kWideLevels = 65536;

/// For wide RGB from a profile of curves and a matrix: each channel's 65536 samples brought onto
/// sRGB's curve as bytes, with the profile's curves made sRGB's to match; none for other profiles.
/// Converting the samples themselves, the fast way samples them on a grid far too coarse for the
/// shadows of linear light, and the exact way is many times slower; bytes on sRGB's curve are as
/// evenly spaced as any sRGB picture's.
std::vector<std::uint8_t> OntoSRgbCurve(cmsContext context, cmsHPROFILE profile) {
    constexpr cmsTagSignature kCurveTags[] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    if (cmsIsMatrixShaper(profile) == 0) {
        return {};
    }
    // A power of 2.4 with a straight foot.
    constexpr cmsFloat64Number kSRgbCurve[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* sRgb = cmsBuildParametricToneCurve(context, 4, kSRgbCurve);
    cmsToneCurve* encode = cmsReverseToneCurve(sRgb);
    std::vector<std::uint8_t> levels(3 * kWideLevels);
    const cmsToneCurve* previous = nullptr;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const auto* curve =
            static_cast<const cmsToneCurve*>(cmsReadTag(profile, kCurveTags[channel]));
        if (curve == nullptr) {
            levels.clear();
            break;
        }
        const auto into = levels.begin() + static_cast<std::ptrdiff_t>(channel * kWideLevels);
        // Channels mostly share their curve.
        if (curve == previous) {
            std::copy_n(into - kWideLevels, kWideLevels, into);
            continue;
        }
        previous = curve;
        for (std::size_t level = 0; level < kWideLevels; ++level) {
            const float light = cmsEvalToneCurveFloat(curve, static_cast<float>(level) / 65535);
            // Held within the range even where a curve gives no number at all.
            const float encoded =
                std::fmin(std::fmax(cmsEvalToneCurveFloat(encode, light), 0.0F), 1.0F);
            levels[channel * kWideLevels + level] =
                static_cast<std::uint8_t>(std::lround(encoded * 255));
        }
    }
    // The curves are read whole before any is written, since channels may share one.
    for (const cmsTagSignature tag : kCurveTags) {
        if (!levels.empty() && cmsWriteTag(profile, tag, sRgb) == 0) {
            levels.clear();
        }
    }
    cmsFreeToneCurve(encode);
    cmsFreeToneCurve(sRgb);
    return levels;
}

/// The colour of every level of grey that a sample can hold, converted once, so that a grey
/// picture is converted by looking its samples up.
template <class Sample>
std::vector<std::uint8_t> GreyTable(cmsHTRANSFORM transform) {
    std::vector<Sample> levels(std::size_t{std::numeric_limits<Sample>::max()} + 1);
    std::iota(levels.begin(), levels.end(), Sample{0});
    std::vector<std::uint8_t> table(levels.size() * 3);
    cmsDoTransform(transform, levels.data(), table.data(),
                   static_cast<cmsUInt32Number>(levels.size()));
    return table;
}

}  // namespace

/// Files name sRGB in many ways, a plain gamma of 2.2 among them: a profile that moves no
/// mid-tone by more than this is left alone, since converting would only disturb it.
bool ColourConversion::StandsForSRgb(Input input) const {
    constexpr std::uint8_t kProbes[][4] = {{0xE0, 0x60, 0x60, 0xFF}, {0x60, 0xE0, 0x60, 0xFF},
                                           {0x60, 0x60, 0xE0, 0xFF}, {0x60, 0x60, 0x60, 0xFF},
                                           {0x90, 0x90, 0x90, 0xFF}, {0xD0, 0xD0, 0xD0, 0xFF}};
    constexpr int kLeeway = 2;
    const bool greysOnly = input == Input::kGreyAsRgba || input == Input::kWideGreyAsRgba;
    return std::ranges::all_of(kProbes, [&](const auto& probe) {
        if (greysOnly && (probe[0] != probe[1] || probe[1] != probe[2])) {
            return true;
        }
        std::uint8_t mapped[4] = {probe[0], probe[1], probe[2], probe[3]};
        if (IsWide(input)) {
            std::uint16_t wide[4];
            std::ranges::transform(probe, wide, [](std::uint8_t sample) {
                return static_cast<std::uint16_t>(sample * 257);
            });
            ApplyWide(wide, mapped);
        } else {
            Apply(mapped);
        }
        return std::abs(mapped[0] - probe[0]) <= kLeeway &&
               std::abs(mapped[1] - probe[1]) <= kLeeway &&
               std::abs(mapped[2] - probe[2]) <= kLeeway;
    });
}

std::optional<ColourConversion> ColourConversion::Between(std::shared_ptr<Engine> engine,
                                                          Input input) {
    std::vector<std::uint8_t> onCurve;
    if (input == Input::kWideRgba) {
        onCurve = OntoSRgbCurve(engine->context, engine->source);
    }
    const cmsUInt32Number pixelType = onCurve.empty() ? PixelType(input) : TYPE_RGBA_8;
    cmsHPROFILE sRgb = cmsCreate_sRGBProfileTHR(engine->context);
    const bool wideGrey = input == Input::kWideGreyAsRgba;
    const bool grey = wideGrey || input == Input::kGreyAsRgba;
    // Wide rows have their alpha reduced apart from the conversion. The fast way samples a grey
    // curve on a grid too coarse for the shadows; each grey is converted once, into a table, so
    // the exact way costs little.
    const cmsUInt32Number flags = input == Input::kRgba ? cmsFLAGS_COPY_ALPHA
                                  : grey                ? cmsFLAGS_NOOPTIMIZE
                                                        : 0;
    engine->transform =
        cmsCreateTransformTHR(engine->context, engine->source, pixelType, sRgb,
                              ConvertedType(input), INTENT_RELATIVE_COLORIMETRIC, flags);
    cmsCloseProfile(sRgb);
    if (engine->transform == nullptr) {
        return std::nullopt;
    }
    ColourConversion conversion(std::move(engine));
    conversion.onCurve_ = std::move(onCurve);
    if (input == Input::kGreyAsRgba) {
        conversion.greys_ = GreyTable<std::uint8_t>(conversion.engine_->transform);
    }
    if (wideGrey) {
        conversion.greys_ = GreyTable<std::uint16_t>(conversion.engine_->transform);
    }
    return conversion;
}

Result<std::optional<ColourConversion>> ColourConversion::FromIcc(std::span<const std::uint8_t> icc,
                                                                  Input input) {
    auto engine = std::make_shared<Engine>();
    engine->source = cmsOpenProfileFromMemTHR(engine->context, icc.data(),
                                              static_cast<cmsUInt32Number>(icc.size()));
    if (engine->source == nullptr) {
        return kDamaged;
    }
    if (cmsGetColorSpace(engine->source) != SpaceOf(input)) {
        return kDamaged;
    }
    auto conversion = Between(std::move(engine), input);
    if (!conversion) {
        return kUnsupported;
    }
    if (input != Input::kCmyk && input != Input::kInvertedCmyk &&
        conversion->StandsForSRgb(input)) {
        return std::optional<ColourConversion>();
    }
    return conversion;
}

std::optional<ColourConversion> ColourConversion::FromGamma(
    double gamma, const std::optional<std::array<double, 8>>& chromaticities, Input input) {
    auto engine = std::make_shared<Engine>();
    // The sRGB primaries and white point where the file gives none.
    std::array<double, 8> xy = {0.3127, 0.3290, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
    if (chromaticities) {
        xy = *chromaticities;
    }
    const cmsCIExyY white = {xy[0], xy[1], 1.0};
    const cmsCIExyYTRIPLE primaries = {
        {xy[2], xy[3], 1.0}, {xy[4], xy[5], 1.0}, {xy[6], xy[7], 1.0}};
    // The file gives the exponent that encodes; the profile's curve decodes.
    cmsToneCurve* curve = cmsBuildGamma(engine->context, 1.0 / gamma);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    engine->source = cmsCreateRGBProfileTHR(engine->context, &white, &primaries, curves);
    cmsFreeToneCurve(curve);
    if (engine->source == nullptr) {
        return std::nullopt;
    }
    auto conversion = Between(std::move(engine), input);
    if (!conversion || conversion->StandsForSRgb(input)) {
        return std::nullopt;
    }
    return conversion;
}

void ColourConversion::Apply(std::span<std::uint8_t> rgba) const {
    const std::size_t pixels = rgba.size() / 4;
    if (!greys_.empty()) {
        for (std::size_t at = 0; at < rgba.size(); at += 4) {
            const std::uint8_t* colour = &greys_[std::size_t{rgba[at]} * 3];
            std::copy_n(colour, 3, &rgba[at]);
        }
        return;
    }
    cmsDoTransform(engine_->transform, rgba.data(), rgba.data(),
                   static_cast<cmsUInt32Number>(pixels));
}

void ColourConversion::ApplyWide(std::span<const std::uint16_t> rgba,
                                 std::span<std::uint8_t> into) const {
    const std::size_t pixels = std::min(rgba.size(), into.size()) / 4;
    if (!greys_.empty()) {
        for (std::size_t at = 0; at < pixels * 4; at += 4) {
            std::copy_n(&greys_[std::size_t{rgba[at]} * 3], 3, &into[at]);
        }
    } else if (onCurve_.empty()) {
        cmsDoTransform(engine_->transform, rgba.data(), into.data(),
                       static_cast<cmsUInt32Number>(pixels));
    } else {
        for (std::size_t at = 0; at < pixels * 4; at += 4) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                into[at + channel] = onCurve_[channel * kWideLevels + rgba[at + channel]];
            }
        }
        cmsDoTransform(engine_->transform, into.data(), into.data(),
                       static_cast<cmsUInt32Number>(pixels));
    }
    constexpr unsigned kMost = 65535;
    for (std::size_t at = 3; at < pixels * 4; at += 4) {
        into[at] = static_cast<std::uint8_t>((rgba[at] * 255U + kMost / 2) / kMost);
    }
}

void ColourConversion::ApplyCmyk(std::span<const std::uint8_t> cmyk,
                                 std::span<std::uint8_t> rgba) const {
    const std::size_t pixels = std::min(cmyk.size(), rgba.size()) / 4;
    // Converted into the back of the row, so that spreading to four bytes never overtakes.
    std::uint8_t* rgb = rgba.data() + pixels;
    cmsDoTransform(engine_->transform, cmyk.data(), rgb, static_cast<cmsUInt32Number>(pixels));
    for (std::size_t at = 0; at < pixels; ++at) {
        const std::uint8_t r = rgb[at * 3];
        const std::uint8_t g = rgb[at * 3 + 1];
        const std::uint8_t b = rgb[at * 3 + 2];
        rgba[at * 4] = r;
        rgba[at * 4 + 1] = g;
        rgba[at * 4 + 2] = b;
        rgba[at * 4 + 3] = 0xFF;
    }
}

}  // namespace vorda
