#pragma once

#include <array>
#include <span>

#include "platform/Image.h"
#include "platform/objects/ImageObject.h"

namespace vorda {

/// What a material does to colours. A colour c, from 0 to 1, is turned about the grey axis by the
/// hue, becomes (c - 0.5) x contrast + 0.5 + brightness, is mixed with its luma by the saturation,
/// and is clamped. Alpha stays.
class ColourAdjustment {
public:
    explicit ColourAdjustment(const Material& material = {});

    bool IsNeutral() const { return *this == ColourAdjustment(); }

    /// `target` must be as long as `source`.
    void Apply(std::span<const Pixel> source, std::span<Pixel> target) const;

    friend bool operator==(const ColourAdjustment&, const ColourAdjustment&) = default;

private:
    /// Every step but the clamp is linear, so each new channel is a weighted sum of the old three,
    /// plus `offset_`.
    std::array<std::array<float, 3>, 3> weights_{};
    float offset_;
};

}  // namespace vorda
