/*
 * Looks up the chosen size at each fixed step and fits the canvas rectangle to it. A preset brings
 * its own size, and the custom number stands for the typed one. Any other number leaves the
 * rectangle and the button as they are.
 */
#include "canvas/ScreenSizeSetup.h"

#include "canvas/Presets.h"
#include "core/Keys.h"

namespace vorda {

PixelSize FitToScreen(PixelSize canvas, PixelSize screen) {
    // Cross-multiplied, so that the two ratios are compared exactly.
    if (screen.height * canvas.width < canvas.height * screen.width) {
        // A 1080 by 1920 canvas on a 1000 by 1000 screen fills the height and becomes 1080000 /
        // 1920 = 562 wide.
        return {screen.height * canvas.width / canvas.height, screen.height};
    }
    return {screen.width, screen.width * canvas.height / canvas.width};
}

void ScreenSizeSetup::OnFixedStep() {
    const int number = refs_.prefs.Get(key::AspectSetup);
    if (const Preset* preset = FindPreset(number)) {
        Offer(preset->size);
    } else if (number == kCustomSize) {
        Offer(refs_.fields.Size());
    }
}

void ScreenSizeSetup::Offer(std::optional<PixelSize> size) {
    refs_.customTxt.SetShown(!size);
    refs_.aceptSizeBtn.SetShown(size.has_value());
    // Without a valid size the rectangle keeps its last fit.
    if (size) {
        const PixelSize fitted = FitToScreen(*size, refs_.screen);
        rT_.SetSize({static_cast<float>(fitted.width), static_cast<float>(fitted.height)});
    }
}

}  // namespace vorda
