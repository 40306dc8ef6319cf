/*
 * Derives new artworks from existing ones without changing the originals. With goes through Under,
 * and Turned and At go through Reshaped, which leaves the tones alone.
 */
#include "art/Artwork.h"

namespace vorda::art {

Artwork Artwork::With(Shape shape, Tone tone) const {
    return Under(Artwork{Coat{std::move(shape), tone}});
}

Artwork Artwork::Under(const Artwork& upper) const {
    Artwork result = *this;
    // Coats are painted in order, so those appended end up on top.
    result.coats_.insert(result.coats_.end(), upper.coats_.begin(), upper.coats_.end());
    return result;
}

Artwork Artwork::Reshaped(const std::function<Shape(const Shape&)>& change) const {
    Artwork result = *this;
    for (Coat& coat : result.coats_) {
        coat.shape = change(coat.shape);
    }
    return result;
}

Artwork Artwork::Turned(double degrees) const {
    return Reshaped([=](const Shape& shape) { return shape.Turned(degrees); });
}

Artwork Artwork::At(double x, double y) const {
    return Reshaped([=](const Shape& shape) { return shape.At(x, y); });
}

}  // namespace vorda::art
