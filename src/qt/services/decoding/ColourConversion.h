#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Result.h"

namespace vorda {

/// Brings the colours of a picture's rows from the profile that its file names to sRGB.
class ColourConversion {
public:
    /// What the rows hold before they are converted: bytes, or 16-bit samples for the wide kinds.
    enum class Input { kRgba, kGreyAsRgba, kCmyk, kInvertedCmyk, kWideRgba, kWideGreyAsRgba };

    /// No conversion where the profile stands for sRGB already; a failure where it is unreadable
    /// or does not fit the picture. The failure is the profile's alone: the file's colours are
    /// then best taken as they are stored.
    static Result<std::optional<ColourConversion>> FromIcc(std::span<const std::uint8_t> icc,
                                                           Input input);
    /// A profile made of a gamma and, where the file gives them, its primaries and white point as
    /// chromaticities: white, red, green, blue. `input` is kRgba or kWideRgba.
    static std::optional<ColourConversion> FromGamma(
        double gamma, const std::optional<std::array<double, 8>>& chromaticities,
        Input input = Input::kRgba);

    /// Converts pixels in place; rows of kRgba and kGreyAsRgba keep their alpha.
    void Apply(std::span<std::uint8_t> rgba) const;
    /// Converts 16-bit samples of kWideRgba or kWideGreyAsRgba into RGBA bytes, alpha and all:
    /// the depth is reduced only after the colours are converted, so that no shade is lost.
    void ApplyWide(std::span<const std::uint16_t> rgba, std::span<std::uint8_t> into) const;
    /// Converts CMYK bytes into opaque RGBA, four bytes each.
    void ApplyCmyk(std::span<const std::uint8_t> cmyk, std::span<std::uint8_t> rgba) const;

private:
    struct Engine;
    explicit ColourConversion(std::shared_ptr<const Engine> engine) : engine_(std::move(engine)) {}
    static std::optional<ColourConversion> Between(std::shared_ptr<Engine> engine, Input input);
    /// Whether no mid-tone moves by more than a rounding, so that converting would only disturb.
    bool StandsForSRgb(Input input) const;

    std::shared_ptr<const Engine> engine_;
    /// For grey, the sRGB colour of each of the 256 greys, or of the 65536 of the wide kind, since
    /// the conversion sees one channel.
    std::vector<std::uint8_t> greys_;
    /// For wide RGB, where the profile allows, each channel's 65536 samples as the transform takes
    /// them: bytes on sRGB's curve.
    std::vector<std::uint8_t> onCurve_;
};

}  // namespace vorda
