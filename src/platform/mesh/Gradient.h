#pragma once

#include <vector>

#include "platform/Colour.h"

namespace vorda {

/// Colours and opacities at places from 0 to 1, blended evenly in between. Each list holds at least
/// one key, in ascending order of place.
struct Gradient {
    template <class Value>
    struct Key {
        float place;
        Value value;
    };

    /// The colours' own opacity plays no part.
    std::vector<Key<Colour>> colourKeys;
    std::vector<Key<float>> alphaKeys{{0, 1}};

    /// Beyond the outer keys their values hold. A place that is not a number counts as the first.
    Colour Evaluate(float place) const;
};

}  // namespace vorda
