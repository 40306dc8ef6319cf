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
    /// What the rows hold before they are converted.
    enum class Input { kRgba, kGreyAsRgba, kCmyk, kInvertedCmyk };

    /// No conversion where the profile stands for sRGB already; a failure where it is unreadable
    /// or does not fit the picture. The failure is the profile's alone: the file's colours are
    /// then best taken as they are stored.
    static Result<std::optional<ColourConversion>> FromIcc(std::span<const std::uint8_t> icc,
                                                           Input input);
    /// A profile made of a gamma and, where the file gives them, its primaries and white point as
    /// chromaticities: white, red, green, blue.
    static std::optional<ColourConversion> FromGamma(
        double gamma, const std::optional<std::array<double, 8>>& chromaticities);

    /// Converts pixels in place; rows of kRgba and kGreyAsRgba keep their alpha.
    void Apply(std::span<std::uint8_t> rgba) const;
    /// Converts CMYK bytes into opaque RGBA, four bytes each.
    void ApplyCmyk(std::span<const std::uint8_t> cmyk, std::span<std::uint8_t> rgba) const;

private:
    struct Engine;
    explicit ColourConversion(std::shared_ptr<const Engine> engine) : engine_(std::move(engine)) {}
    static std::optional<ColourConversion> Between(std::shared_ptr<Engine> engine, Input input);

    std::shared_ptr<const Engine> engine_;
    /// For grey, the sRGB colour of each of the 256 greys, since the conversion sees one channel.
    std::vector<std::uint8_t> greys_;
};

}  // namespace vorda
