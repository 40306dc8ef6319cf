/*
 * Adds the four turn buttons to a group and connects the two quarter turns to the rotation
 * control, leaving the flips to the caller.
 */
#include "app/TurnButtons.h"

#include "core/properties/QuarterTurnBtn.h"

namespace vorda {
namespace {

Button& AddButton(ScreenObject& group, const char* name, const char* title) {
    auto& button = group.Add<Button>(name, title);
    // The tag repeats the title, whatever name the caller chose for the button.
    button.SetTag(title);
    return button;
}

}  // namespace

// Members are initialised before the body runs, so the flip buttons join the group ahead of the
// quarter turns.
TurnButtons::TurnButtons(Stage& stage, ScreenObject& group, const Names& names,
                         PropertyControl& rotation)
    : flipVertically(AddButton(group, names.flipVertically, "Flip vertically")),
      flipHorizontally(AddButton(group, names.flipHorizontally, "Flip horizontally")) {
    stage.loop.Add<QuarterTurnBtn>(AddButton(group, names.left, "Turn left"), QuarterTurnBtn::kLeft,
                                   rotation, stage.loop);
    stage.loop.Add<QuarterTurnBtn>(AddButton(group, names.right, "Turn right"),
                                   QuarterTurnBtn::kRight, rotation, stage.loop);
}

}  // namespace vorda
