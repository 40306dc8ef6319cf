#pragma once

#include "colours/ColourModel.h"
#include "colours/ColourTargets.h"
#include "platform/objects/Pad.h"
#include "platform/services/Culture.h"

namespace vorda {

/// Picks a colour by hue, saturation and value, and colours the design with it as it changes.
/// The design always gets exactly the colour that the hex texts name.
class ColorPicker : public Component {
public:
    struct Refs {
        Culture& culture;
        ColourTargets targets;
        Pad& hueGO;  ///< The hue bar.
        ImageObject& hueTex;
        Pad& satvalGO;  ///< The square: saturation to the right, value upwards.
        ImageObject& satvalTex;
        ImageObject& result;
        Label& hexField;
        Label& tempHexText;  ///< Always the same text as `hexField`.
        Label& hueText;
        Label& satText;
        Label& valText;
        ImageObject& hexEditBefore;  ///< The two previews of the hex dialog.
        ImageObject& hexEditResult;
    };

    ColorPicker(const ScreenObject& host, const Refs& refs);

    /// Starts at black. Nothing is selected this early, so the design stays as it is.
    void OnCreate() override;

    /// The colour applied last.
    const Colour& Color() const { return color_; }
    /// Applies that very colour, made opaque. Moves the knobs to it and ends any drag.
    void Setup(const Colour& inputColor);
    /// The same for six hexadecimal digits. Any other text changes nothing.
    void SetResultolor(std::string_view hexString);

    /// The callback hears of each new colour. A change of hue passes through the pure hue first.
    void SetOnValueChangeCallback(std::function<void(const Colour&)> onValueChange) {
        onValueChange_ = std::move(onValueChange);
    }

private:
    void dragH(Vec2 point);
    void dragSV(Vec2 point);
    void idle();

    void applyHue();
    void resetSatValTexture(const Colour& hueColour);
    void applySaturationValue();
    void Apply(const Colour& colour);
    void ShowHsv();
    void NoteColour(const Colour& colour);

    Refs refs_;
    Hsv hsv_;
    Colour color_ = kWhite;
    std::function<void(const Colour&)> onValueChange_;
};

}  // namespace vorda
