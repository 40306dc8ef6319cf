/*
 * Switches the add menu between its three states by showing and hiding objects that stay in place.
 * Unfolding, folding and putting away all go through `Arrange`, which sets all eight objects, so
 * no state depends on the one before.
 */
#include "core/AddMenu.h"

namespace vorda {

AddMenu::AddMenu(ScreenObject& parent)
    : imageBtn(parent.Add<Button>("imageBtn", "Add picture")),
      textBtn(parent.Add<Button>("textBtn", "Add text")),
      graphicBtn(parent.Add<Button>("graphicBtn", "Add sticker")),
      imageBtnOff(parent.Add("imageBtnOff")),
      textBtnOff(parent.Add("textBtnOff")),
      graphicBtnOff(parent.Add("graphicBtnOff")),
      addOn(parent.Add<Button>("addOn", "Add")),
      addOff(parent.Add<Button>("addOff", "Add")) {
    // The objects above are not added hidden, so this gives the menu its first consistent state.
    Fold();
}

void AddMenu::Unfold() {
    Arrange(/*buttons=*/true, /*twins=*/false, addOff);
}

void AddMenu::Fold() {
    Arrange(/*buttons=*/false, /*twins=*/true, addOn);
}

void AddMenu::PutAway(const Button& toggle) {
    Arrange(/*buttons=*/false, /*twins=*/false, toggle);
}

void AddMenu::Arrange(bool buttons, bool twins, const Button& toggle) {
    // `IsUnfolded` asks `imageBtn` alone, so the three have to change together.
    for (Button* button : {&imageBtn, &textBtn, &graphicBtn}) {
        button->SetShown(buttons);
    }
    for (ScreenObject* twin : {&imageBtnOff, &textBtnOff, &graphicBtnOff}) {
        twin->SetShown(twins);
    }
    // The toggle is told by its address: any button but these two would leave both hidden.
    addOn.SetShown(&toggle == &addOn);
    addOff.SetShown(&toggle == &addOff);
}

}  // namespace vorda
