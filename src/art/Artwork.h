#pragma once

#include <initializer_list>
#include <vector>

#include "art/kit/Shape.h"

namespace vorda::art {

/// A grey that is multiplied by the tint: a brightness of 1 comes out as exactly the tint.
struct Tone {
    double brightness = 1;
    double opacity = 1;
};

inline constexpr Tone kWhite{};
inline constexpr Tone kLight{0.88};
inline constexpr Tone kShade{0.74};
inline constexpr Tone kDeep{0.55};
inline constexpr Tone kInk{0.28};
inline constexpr Tone kSheer{1, 0.72};
inline constexpr Tone kWash{1, 0.42};
inline constexpr Tone kMist{1, 0.2};

struct Coat {
    Shape shape;
    Tone tone = kWhite;
};

/// A sticker as it is designed: coats of grey, painted in order.
class Artwork {
public:
    Artwork(std::initializer_list<Coat> coats) : coats_(coats) {}

    /// Implicit, because most stickers are a single white shape.
    Artwork(Shape shape) : coats_{{std::move(shape)}} {}

    const std::vector<Coat>& Coats() const { return coats_; }

    /// This artwork with another coat on top.
    Artwork With(Shape shape, Tone tone = kWhite) const;

    /// This artwork with another painted over it.
    Artwork Under(const Artwork& upper) const;

    /// This artwork with the same change made to the shape of every coat.
    Artwork Reshaped(const std::function<Shape(const Shape&)>& change) const;
    Artwork Turned(double degrees) const;
    Artwork At(double x, double y) const;

private:
    std::vector<Coat> coats_;
};

}  // namespace vorda::art
