/*
 * Builds the nine adjustable properties of a text layer. Size, letter spacing and line spacing are
 * defined here: for each, `read` turns the slot's state into a slider value and `apply` does the
 * reverse, so the two must use the same unit. The others come from shared builders, and the three
 * angles are also tied to a preferences key each through StoredIn.
 */
#include "text/TextProperties.h"

#include "core/Keys.h"
#include "core/properties/CommonProperties.h"

namespace vorda {
namespace {

Property FontSize() {
    return {
        .title = "Size",
        .names = {"TextSizeSlider", "TextSizeMinus", "TextSizePlus", "ResetTextSize"},
        .panel = PanelEntry{"textSize", SliderMode::TextSize},
        .range = {4, 200},
        .start = 26,
        .read = [](const LayerSlot& slot) { return static_cast<float>(slot.txt.FontSize()); },
        .apply = [](LayerSlot& slot, float size) { slot.txt.SetFontSize(static_cast<int>(size)); },
    };
}

// Goes through LayerTexts and not the label, because the spacing lives under the slot's own key
// and the label has to be rebuilt with that many spaces. Fractions are cut off: 3.7 gives 3
// spaces.
Property LetterSpacing(LayerTexts& texts) {
    return {
        .title = "Letter spacing",
        .names = {"TextLetterSpaceSlider", "TextLetterSpaceMinus", "TextLetterSpacePlus",
                  "ResetTextLetterSpace"},
        .panel = PanelEntry{"textLetterSpace", SliderMode::TextLetterSpace},
        .range = {0, 10},
        .read = [&texts](const LayerSlot& slot) { return static_cast<float>(texts.Spacing(slot)); },
        .apply = [&texts](LayerSlot& slot,
                          float spaces) { texts.SetSpacing(slot, static_cast<int>(spaces)); },
    };
}

Property LineSpacing() {
    return {
        .title = "Line spacing",
        .names = {"TextLineSpaceSlider", "TextLineSpaceMinus", "TextLineSpacePlus",
                  "ResetTextLineSpace"},
        .panel = PanelEntry{"textLineSpace", SliderMode::TextLineSpace},
        .range = {5, 30},
        .start = 10,
        .format = {.divisor = 10, .decimals = 1},
        .read = [](const LayerSlot& slot) { return slot.txt.LineSpacing() * 10; },
        .apply = [](LayerSlot& slot, float tenths) { slot.txt.SetLineSpacing(tenths / 10); },
    };
}

}  // namespace

// The letter spacing entry keeps a reference to `texts`, which must outlive the returned
// properties.
std::vector<Property> TextProperties(Preferences& prefs, LayerTexts& texts) {
    return {
        FontSize(),
        OpacityProperty({"TextAlphaSlider", "TextAlphaMinus", "TextAlphaPlus", "ResetTextAlpha"},
                        {"textAlpha", SliderMode::TextAlpha},
                        [](const LayerSlot& slot) -> Graphic& { return slot.txt; }),
        StoredIn(prefs, key::TextRotateZ,
                 AngleProperty(
                     Axis::Z,
                     {"TextRotateSlider", "TextRotateMinus", "TextRotatePlus", "ResetTextRotate"},
                     PanelEntry{"textRotate", SliderMode::TextRotate})),
        LetterSpacing(texts),
        LineSpacing(),
        WidthProperty({"TextScaleXSlider", "TextScaleXMinus", "TextScaleXPlus", "ResetTextScaleX"},
                      {"textScaleX", SliderMode::TextScaleX}),
        HeightProperty({"TextScaleYSlider", "TextScaleYMinus", "TextScaleYPlus", "ResetTextScaleY"},
                       {"textScaleY", SliderMode::TextScaleY}),
        StoredIn(prefs, key::TextRotateX,
                 AngleProperty(Axis::X,
                               {"TextRotateXSlider", "TextRotateXMinus", "TextRotateXPlus",
                                "ResetTextRotateX"},
                               PanelEntry{"textRotateX", SliderMode::TextRotateX})),
        StoredIn(prefs, key::TextRotateY,
                 AngleProperty(Axis::Y,
                               {"TextRotateYSlider", "TextRotateYMinus", "TextRotateYPlus",
                                "ResetTextRotateY"},
                               PanelEntry{"textRotateY", SliderMode::TextRotateY})),
    };
}

}  // namespace vorda
