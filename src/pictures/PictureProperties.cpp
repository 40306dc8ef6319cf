/*
 * Describes what can be set on a picture layer, as a list of properties that each pair a `read`
 * with an `apply`. `read` turns the slot's state into a slider value and `apply` does the reverse,
 * so the two must use the same unit or a slider would jump when its value is read back. The four
 * colour adjustments share `Reading` and `Setting`, which reach the material through a pointer to
 * member. The values themselves live in the slot's objects.
 */
#include "pictures/PictureProperties.h"

#include "core/Keys.h"
#include "core/properties/CommonProperties.h"

namespace vorda {
namespace {

/// Reads a parameter of the picture's material, for a slider that sets it in steps of `unit`.
auto Reading(float Material::*parameter, float unit) {
    // Captures by copy, since the lambda outlives this call. A contrast of 1.5 in units of 0.1
    // reads as 15.
    return [=](const LayerSlot& slot) { return slot.iimg.GetMaterial().*parameter / unit; };
}

auto Setting(float Material::*parameter, float unit) {
    return [=](LayerSlot& slot, float value) {
        // The whole material is fetched, changed in one field and set again, so the other
        // parameters and the flip signs in its texture scale survive.
        Material material = slot.iimg.GetMaterial();
        material.*parameter = unit * value;
        slot.iimg.SetMaterial(material);
    };
}

// The range gives the material -1 to 1, and a step of 0.1 moves it by 0.01. Fractions must be
// allowed, because filter presets use values such as 2.5 and -0.6.
Property Brightness() {
    return {
        .title = "Brightness",
        .names = {"ImageBrightnessSlider", "ImageBrightnessMinus", "ImageBrightnessPlus",
                  "ResetImageBrightness"},
        .panel = PanelEntry{"imageBrightness", SliderMode::ImageBrightness},
        .range = {.lowest = -10, .highest = 10, .wholeNumbers = false},
        .step = 0.1F,
        .format = {.decimals = 1},
        .read = Reading(&Material::brightness, kAdjustmentUnit),
        .apply = Setting(&Material::brightness, kAdjustmentUnit),
    };
}

// The range gives the material 0 to 5. The start of 10 becomes 1, the factor that leaves contrast
// unchanged.
Property Contrast() {
    return {
        .title = "Contrast",
        .names = {"ImageContrastSlider", "ImageContrastMinus", "ImageContrastPlus",
                  "ResetImageContrast"},
        .panel = PanelEntry{"imageContrast", SliderMode::ImageContrast},
        .range = {0, 50},
        .start = 10,
        .format = {.divisor = 10, .decimals = 1},
        .read = Reading(&Material::contrast, kAdjustmentUnit),
        .apply = Setting(&Material::contrast, kAdjustmentUnit),
    };
}

// The range gives the material 0 to 4. At 0 only the luma is left, 10 becomes 1 and keeps the
// colours, and higher values push them further away from grey.
Property Saturation() {
    return {
        .title = "Saturation",
        .names = {"ImageSaturationSlider", "ImageSaturationMinus", "ImageSaturationPlus",
                  "ResetImageSaturation"},
        .panel = PanelEntry{"imageSaturation", SliderMode::ImageSaturation},
        .range = {0, 40},
        .start = 10,
        .format = {.divisor = 10, .decimals = 1},
        .read = Reading(&Material::saturation, kAdjustmentUnit),
        .apply = Setting(&Material::saturation, kAdjustmentUnit),
    };
}

// The unit is 1 because the material holds the hue in degrees. Both ends of the range are the same
// half turn.
Property Hue() {
    return {
        .title = "Hue",
        .names = {"ImageHueSlider", "ImageHueMinus", "ImageHuePlus", "ResetImageHue"},
        .panel = PanelEntry{"imageHue", SliderMode::ImageHue},
        .range = {-180, 180},
        .read = Reading(&Material::hue, 1),
        .apply = Setting(&Material::hue, 1),
    };
}

Property Zoom() {
    return {
        .title = "Zoom",
        .names = {"ImageZoomSlider", "ImageZoomMinus", "ImageZoomPlus", "ResetImageZoom"},
        .panel = PanelEntry{"imageZoom", SliderMode::ImageZoom},
        .range = {0, 3000},
        .step = 10,
        .format = {.divisor = 10},
        .read = [](const LayerSlot& slot) { return slot.rt_img.Size().x; },
        .apply =
            [](LayerSlot& slot, float value) {
                // The box is always made square, which is why reading the width alone is enough.
                slot.rt_img.SetSize({value, value});
            },
    };
}

// Runs opposite to the opacity: 30 sets an opacity of 0.7, which reads back as 100 - 70 = 30.
Property Transparency() {
    return {
        .title = "Transparency",
        .names = {"ImageAlphaSlider", "ImageAlphaMinus", "ImageAlphaPlus", "ResetImageAlpha"},
        .panel = PanelEntry{"imageAlpha", SliderMode::ImageAlpha},
        .range = {0, 100},
        .read = [](const LayerSlot& slot) { return 100 - slot.iimg.Opacity() * 100; },
        .apply = [](LayerSlot& slot, float value) { slot.iimg.SetOpacity(1 - value / 100); },
    };
}

}  // namespace

// Only the turn about Z is tied to a preference key here. The two tilts have no panel entry and
// name only a slider, without minus, plus and reset buttons.
std::vector<Property> PictureProperties(Preferences& prefs) {
    return {
        Zoom(),
        WidthProperty(
            {"FrameScaleXSlider", "FrameScaleXMinus", "FrameScaleXPlus", "ResetFrameScaleX"},
            {"frameScaleX", SliderMode::FrameScaleX}),
        HeightProperty(
            {"FrameScaleYSlider", "FrameScaleYMinus", "FrameScaleYPlus", "ResetFrameScaleY"},
            {"frameScaleY", SliderMode::FrameScaleY}),
        StoredIn(prefs, key::ImageRotateZ,
                 AngleProperty(Axis::Z,
                               {"FrameRotateSlider", "FrameRotateMinus", "FrameRotatePlus",
                                "ResetFrameRotate"},
                               PanelEntry{"frameRotate", SliderMode::FrameRotate})),
        // The tilts are stored in no key: `ImageRotateX` and `ImageRotateY` hold the flips.
        AngleProperty(Axis::X, {"FrameRotateXSlider"}, std::nullopt),
        AngleProperty(Axis::Y, {"FrameRotateYSlider"}, std::nullopt),
        Brightness(),
        Contrast(),
        Saturation(),
        Hue(),
        Transparency(),
    };
}

}  // namespace vorda
