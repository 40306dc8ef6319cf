/*
 * Measures distances, wraps angles, and builds and inverts the plane's affine maps.
 */
#include "platform/Geometry.h"

#include <cmath>
#include <numbers>

namespace vorda {
namespace {

Vec2 Direction(float degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const auto exact = [](double value) {
        // In floating point the cosine of 90 degrees comes out near 6e-17, not 0, so such traces
        // are snapped away.
        return std::abs(value) < 1e-9 ? 0.0F : static_cast<float>(value);
    };
    return {exact(std::cos(radians)), exact(std::sin(radians))};
}

}  // namespace

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float NormalisedDegrees(float degrees) {
    const float turned = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-9 rounds to exactly 360 in the line above, which lies
    // outside the range.
    return turned < 360 ? turned : 0;
}

Affine Affine::Projecting(EulerAngles rotation) {
    const auto [cosX, sinX] = Direction(rotation.x);
    const auto [cosY, sinY] = Direction(rotation.y);
    const auto [cosZ, sinZ] = Direction(rotation.z);
    const Affine tilt{{cosY, 0}, {sinX * sinY, cosX}, {}};
    const Affine turn{{cosZ, sinZ}, {-sinZ, cosZ}, {}};
    return tilt * turn;
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < 1e-6F) {
        return std::nullopt;
    }
    Affine inverse{Vec2{yAxis.y, -xAxis.y} * (1 / determinant),
                   Vec2{-yAxis.x, xAxis.x} * (1 / determinant),
                   {}};
    // The inverse has to send the old origin back to zero, so the inverted axes must be in place
    // before this line maps it.
    inverse.origin = inverse.MapOffset(origin) * -1;
    return inverse;
}

}  // namespace vorda
