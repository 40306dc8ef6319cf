#pragma once

#include "platform/Colour.h"
#include "platform/objects/ScreenObject.h"

namespace vorda {

class MeshEffect;

/// A screen object that draws something in a colour.
class Graphic : public ScreenObject {
public:
    using ScreenObject::ScreenObject;

    /// The colour of a text, the tint of a picture.
    const Colour& GetColour() const { return colour_; }
    void SetColour(const Colour& colour) { Assign(colour_, colour); }

    /// The drawing opacity, from 0 to 1. Kept apart from the colour, so neither resets the other.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { Assign(opacity_, opacity); }

    /// What rewrites its mesh before it is drawn, in order. An effect adds itself, at start-up.
    const std::vector<MeshEffect*>& Effects() const { return effects_; }
    void AddEffect(MeshEffect& effect) { effects_.push_back(&effect); }

private:
    Colour colour_ = kWhite;
    float opacity_ = 1;
    std::vector<MeshEffect*> effects_;
};

}  // namespace vorda
