/*
 * Turns taps on the palette's buttons into stored settings, and has the swatches repainted when
 * colours change.
 */
#include "colours/PaletteButtons.h"

#include "core/Keys.h"

namespace vorda {
namespace {

constexpr Duration kConfirmationTime = std::chrono::milliseconds(750);

}  // namespace

void ColorBtn::EnableScript() {
    refs_.prefs.Set(key::ColorSetUp(slot_), "#" + refs_.hexTextView.Text());
    // Must precede UpdatedColor, which at 0 would replace the colour just stored with the default.
    refs_.prefs.Set(key::ColorSetupChange, 1);
    refs_.colorSetup.UpdatedColor();
}

void ColorResetBtn::EnableScript() {
    refs_.prefs.Set(key::ColorSetupChange, 0);
    refs_.prefs.Set(key::ColorSetupSaved, 0);
    refs_.colorSetup.UpdatedColor();
}

void ColorsSave::EnableScript() {
    refs_.prefs.Set(key::ColorSetupSaved, 1);
    // Stays disabled until functionA runs, so a second tap cannot start another wait while the
    // dialog is up.
    startTap_.SetInteractable(false);
    refs_.colorsDialog.Show();
    refs_.loop.After(kConfirmationTime, [this] { functionA(); });
}

void ColorsSave::functionA() {
    refs_.colorsDialog.Hide();
    startTap_.SetInteractable(true);
}

}  // namespace vorda
