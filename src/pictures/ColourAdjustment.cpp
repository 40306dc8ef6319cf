#include "pictures/ColourAdjustment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorda {
namespace {

using Weights = std::array<float, 3>;

/// Rec. 601.
constexpr Weights kLuma{0.299F, 0.587F, 0.114F};

/// A third of a turn makes red green, green blue and blue red.
std::array<Weights, 3> HueTurn(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float grey = (1 - std::cos(radians)) / 3;
    const float across = std::sin(radians) * std::numbers::inv_sqrt3_v<float>;
    const float own = grey + std::cos(radians);
    return {{{own, grey - across, grey + across},
             {grey + across, own, grey - across},
             {grey - across, grey + across, own}}};
}

}  // namespace

ColourAdjustment::ColourAdjustment(const Material& material)
    : offset_((1 - material.contrast) / 2 + material.brightness) {
    const auto turn = HueTurn(material.hue);
    for (int from = 0; from < 3; ++from) {
        const float luma =
            kLuma[0] * turn[0][from] + kLuma[1] * turn[1][from] + kLuma[2] * turn[2][from];
        for (int to = 0; to < 3; ++to) {
            weights_[to][from] =
                material.contrast * std::lerp(luma, turn[to][from], material.saturation);
        }
    }
}

void ColourAdjustment::Apply(std::span<const Pixel> source, std::span<Pixel> target) const {
    // Free of branches and of members, so that the compiler does several pixels at a time.
    std::ranges::transform(
        source, target.begin(), [weights = weights_, offset = offset_](Pixel pixel) {
            const auto channel = [pixel](int shift) {
                return static_cast<float>(static_cast<int>(pixel >> shift & 0xFF));
            };
            // The colour is premultiplied, so the offset and the upper limit are too.
            const auto adjusted = [&](const Weights& of) {
                const float sum = of[0] * channel(16) + of[1] * channel(8) + of[2] * channel(0) +
                                  offset * channel(24) + 0.5F;
                return static_cast<Pixel>(
                    std::clamp(static_cast<int>(sum), 0, static_cast<int>(pixel >> 24)));
            };
            return (pixel & 0xFF000000) | adjusted(weights[0]) << 16 | adjusted(weights[1]) << 8 |
                   adjusted(weights[2]);
        });
}

}  // namespace vorda
