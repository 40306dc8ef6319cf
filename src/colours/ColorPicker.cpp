/*
 * Turns drags on two pads, or a colour handed in, into the colour of the previews and the design.
 * A drag changes hsv_ and computes the colour from it, while Setup derives hsv_ from the colour.
 * Both paths end in Apply, which updates the texts, the knobs and the target.
 */
#include "colours/ColorPicker.h"

#include "colours/HexDigits.h"

namespace vorda {

ColorPicker::ColorPicker(const ScreenObject& host, const Refs& refs)
    : Component(host), refs_(refs) {
    refs_.hueGO.OnPointed([this](Vec2 point) { dragH(point); });
    refs_.satvalGO.OnPointed([this](Vec2 point) { dragSV(point); });
}

void ColorPicker::OnCreate() {
    refs_.hueTex.SetPicture(HueBarPicture());
    Setup(kBlack);
}

void ColorPicker::Setup(const Colour& inputColor) {
    hsv_ = RGBToHSV(inputColor);
    applyHue();
    // Not the square's colour under the knob, which may only be near it.
    Apply(inputColor);
    idle();
}

void ColorPicker::SetResultolor(std::string_view hexString) {
    if (const auto colour = HexToColor(hexString)) {
        Setup(*colour);
    }
}

void ColorPicker::dragH(Vec2 point) {
    // The bar's height of 0 to 1 spans the six sextants, so a point halfway up gives hue 3, cyan.
    hsv_.hue = point.y * kSextants;
    // Goes first because it notes the pure hue; in the other order color_ would end on that
    // instead of the applied colour.
    applyHue();
    applySaturationValue();
}

void ColorPicker::dragSV(Vec2 point) {
    hsv_.saturation = point.x;
    hsv_.value = point.y;
    applySaturationValue();
}

void ColorPicker::idle() {
    refs_.hueGO.Release();
    refs_.satvalGO.Release();
}

void ColorPicker::applyHue() {
    const Colour hueColour = HueColour(hsv_.hue);
    NoteColour(hueColour);
    resetSatValTexture(hueColour);
}

void ColorPicker::resetSatValTexture(const Colour& hueColour) {
    refs_.satvalTex.SetPicture(SquarePicture(hueColour));
}

void ColorPicker::applySaturationValue() {
    Apply(SquareColour(HueColour(hsv_.hue), hsv_.saturation, hsv_.value));
}

void ColorPicker::Apply(const Colour& colour) {
    // A channel of 0.5 becomes 127, written 7F, and is read back below as 127 / 255, about 0.498.
    const std::string hex = ColorToHex(colour);
    refs_.hexField.SetText(hex);
    refs_.tempHexText.SetText(hex);
    ShowHsv();

    // The digits are truncated whereas painting rounds, so the colour is read back from them.
    const Colour named = HexToColor(hex).value();
    for (ImageObject* image : {&refs_.result, &refs_.hexEditResult, &refs_.hexEditBefore}) {
        image->SetColour(named);
    }
    // With no target only the picker's own texts, knobs and previews change.
    if (Graphic* target = refs_.targets.OfPicker()) {
        target->SetColour(named);
    }
    NoteColour(named);
}

void ColorPicker::ShowHsv() {
    refs_.hueText.SetText(refs_.culture.FormatNumber(hsv_.hue, 2));
    refs_.satText.SetText(refs_.culture.FormatNumber(hsv_.saturation, 2));
    refs_.valText.SetText(refs_.culture.FormatNumber(hsv_.value, 2));
    // Reverses the scaling in dragH; the knob stays in the middle across the bar.
    refs_.hueGO.SetKnob({0.5F, hsv_.hue / kSextants});
    refs_.satvalGO.SetKnob({hsv_.saturation, hsv_.value});
}

void ColorPicker::NoteColour(const Colour& colour) {
    // The callback runs before color_ is updated, so Color() still returns the previous colour
    // inside it.
    if (colour != color_ && onValueChange_) {
        onValueChange_(colour);
    }
    color_ = colour;
}

}  // namespace vorda
