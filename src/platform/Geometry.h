#pragma once

#include <optional>

namespace vorda {

/// A point, an offset or a size. Below the Qt floor, y always points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

float Distance(Vec2 a, Vec2 b);

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

/// Degrees about each axis, applied as z, then x, then y. A positive z turns anticlockwise.
struct EulerAngles {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(EulerAngles, EulerAngles) = default;
};

/// The same direction as an angle from 0 up to 360.
float NormalisedDegrees(float degrees);

/// Maps (x, y) to x * xAxis + y * yAxis + origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// How a rotation looks under a parallel projection. Quarter turns are exact.
    static Affine Projecting(EulerAngles rotation);

    Vec2 Map(Vec2 point) const { return MapOffset(point) + origin; }
    Vec2 MapOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    /// None for a transform that flattens the plane, as a tilt of 90 degrees does.
    std::optional<Affine> Inverse() const;

    friend bool operator==(const Affine&, const Affine&) = default;
    /// `inner` first, then `outer`.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.MapOffset(inner.xAxis), outer.MapOffset(inner.yAxis),
                outer.Map(inner.origin)};
    }
};

}  // namespace vorda
