#pragma once

#include "core/CanvasSize.h"
#include "platform/Component.h"
#include "platform/Preferences.h"
#include "platform/objects/RectObject.h"

namespace vorda {

/// The largest rectangle with the proportions of `canvas` that fits `screen`, truncated.
PixelSize FitToScreen(PixelSize canvas, PixelSize screen);

/// Keeps the canvas rectangle fitted to the screen, and lets only a valid size be accepted.
class ScreenSizeSetup : public Component {
public:
    struct Refs {
        Preferences& prefs;
        PixelSize screen;
        SizeFields fields;
        ScreenObject& customTxt;  ///< The hint on what a valid size is.
        ScreenObject& aceptSizeBtn;
    };

    /// `rT` is the canvas rectangle.
    ScreenSizeSetup(RectObject& rT, const Refs& refs) : Component(rT), rT_(rT), refs_(refs) {}

    void OnFixedStep() override;

private:
    void Offer(std::optional<PixelSize> size);

    RectObject& rT_;
    Refs refs_;
};

}  // namespace vorda
