/*
 * Lets one button class serve both flips, with the axis and the keys passed in as a `Direction`.
 */
#pragma once

#include "core/ButtonFlash.h"
#include "core/Keys.h"
#include "core/LayerSlots.h"

namespace vorda {

/// Mirrors the selected picture along one axis, or back.
class PictureFlipBtn : public ButtonComponent {
public:
    struct Direction {
        // Picks the same coordinate in the texture scale and in the position, which change sign
        // together.
        float Vec2::*axis;
        // Stores the sign for each slot number: a scale of 1 is stored as -1 after one tap and as
        // 1 after the next.
        KeyFamily<int> signKeys;
    };

    static constexpr Direction kVertically{&Vec2::y, key::ImageRotateY};
    static constexpr Direction kHorizontally{&Vec2::x, key::ImageRotateX};

    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        LayerSlots& slots;
    };

    PictureFlipBtn(Button& startTap, Direction direction, const Refs& refs)
        : ButtonComponent(startTap),
          direction_(direction),
          refs_(refs),
          flash_(startTap, refs.loop) {}

    void EnableScript() override;

private:
    Direction direction_;
    Refs refs_;
    ButtonFlash flash_;
};

}  // namespace vorda
