#pragma once

#include "app/Stage.h"

namespace vorda {

/// The four turn buttons of a setup view. The quarter turns are wired here; how a layer is
/// flipped depends on its kind, so the flip buttons are left to the caller.
struct TurnButtons {
    struct Names {
        const char* left;
        const char* right;
        const char* flipVertically;
        const char* flipHorizontally;
    };

    /// Lays them out inside `group`, whose name the window's turn buttons are given.
    TurnButtons(Stage& stage, ScreenObject& group, const Names& names, PropertyControl& rotation);

    Button& flipVertically;
    Button& flipHorizontally;
};

}  // namespace vorda
