#include "qt/services/decoding/ColourConversion.h"

#include <algorithm>
#include <cstdlib>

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
    }
    return TYPE_RGBA_8;
}

cmsColorSpaceSignature SpaceOf(ColourConversion::Input input) {
    switch (input) {
        case ColourConversion::Input::kGreyAsRgba:
            return cmsSigGrayData;
        case ColourConversion::Input::kCmyk:
        case ColourConversion::Input::kInvertedCmyk:
            return cmsSigCmykData;
        case ColourConversion::Input::kRgba:
            break;
    }
    return cmsSigRgbData;
}

/// Files name sRGB in many ways, a plain gamma of 2.2 among them: a profile that moves no
/// mid-tone by more than this is left alone, since converting would only disturb it.
bool StandsForSRgb(const ColourConversion& conversion, bool greysOnly) {
    constexpr std::uint8_t kProbes[][4] = {{0xE0, 0x60, 0x60, 0xFF}, {0x60, 0xE0, 0x60, 0xFF},
                                           {0x60, 0x60, 0xE0, 0xFF}, {0x60, 0x60, 0x60, 0xFF},
                                           {0x90, 0x90, 0x90, 0xFF}, {0xD0, 0xD0, 0xD0, 0xFF}};
    constexpr int kLeeway = 2;
    return std::ranges::all_of(kProbes, [&](const auto& probe) {
        if (greysOnly && (probe[0] != probe[1] || probe[1] != probe[2])) {
            return true;
        }
        std::uint8_t mapped[4] = {probe[0], probe[1], probe[2], probe[3]};
        conversion.Apply(mapped);
        return std::abs(mapped[0] - probe[0]) <= kLeeway &&
               std::abs(mapped[1] - probe[1]) <= kLeeway &&
               std::abs(mapped[2] - probe[2]) <= kLeeway;
    });
}

}  // namespace

std::optional<ColourConversion> ColourConversion::Between(std::shared_ptr<Engine> engine,
                                                          Input input) {
    cmsHPROFILE sRgb = cmsCreate_sRGBProfileTHR(engine->context);
    const bool grey = input == Input::kGreyAsRgba;
    const bool alpha = input == Input::kRgba;
    engine->transform =
        cmsCreateTransformTHR(engine->context, engine->source, PixelType(input), sRgb,
                              grey || !alpha ? TYPE_RGB_8 : TYPE_RGBA_8,
                              INTENT_RELATIVE_COLORIMETRIC, alpha ? cmsFLAGS_COPY_ALPHA : 0);
    cmsCloseProfile(sRgb);
    if (engine->transform == nullptr) {
        return std::nullopt;
    }
    ColourConversion conversion(std::move(engine));
    if (grey) {
        std::uint8_t levels[256];
        for (int level = 0; level < 256; ++level) {
            levels[level] = static_cast<std::uint8_t>(level);
        }
        conversion.greys_.resize(256 * 3);
        cmsDoTransform(conversion.engine_->transform, levels, conversion.greys_.data(), 256);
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
        StandsForSRgb(*conversion, input == Input::kGreyAsRgba)) {
        return std::optional<ColourConversion>();
    }
    return conversion;
}

std::optional<ColourConversion> ColourConversion::FromGamma(
    double gamma, const std::optional<std::array<double, 8>>& chromaticities) {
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
    auto conversion = Between(std::move(engine), Input::kRgba);
    if (!conversion || StandsForSRgb(*conversion, false)) {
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
