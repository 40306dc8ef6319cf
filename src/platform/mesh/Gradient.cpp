/*
 * Finds the keys on either side of a place, separately for colour and opacity, and mixes their
 * values.
 */
#include "platform/mesh/Gradient.h"

#include <algorithm>
#include <cmath>

namespace vorda {
namespace {

float Blend(float from, float to, float share) {
    return std::lerp(from, to, share);
}

Colour Blend(const Colour& from, const Colour& to, float share) {
    return {Blend(from.red, to.red, share), Blend(from.green, to.green, share),
            Blend(from.blue, to.blue, share)};
}

template <class Value>
Value ValueAt(const std::vector<Gradient::Key<Value>>& keys, float place) {
    // The test is negated so that a place that is not a number stops at the first key.
    const auto next =
        std::ranges::find_if_not(keys, [place](const auto& key) { return key.place < place; });
    if (next == keys.begin()) {
        return next->value;
    }
    const auto& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    // Here last.place < place <= next->place, so the divisor is above zero even if keys share a
    // place. Place 0.3 between 0.2 and 0.6 gives a share of 0.25.
    return Blend(last.value, next->value, (place - last.place) / (next->place - last.place));
}

}  // namespace

Colour Gradient::Evaluate(float place) const {
    Colour colour = ValueAt(colourKeys, place);
    colour.alpha = ValueAt(alphaKeys, place);
    return colour;
}

}  // namespace vorda
