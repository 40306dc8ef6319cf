/*
 * Lists what can be edited on a sticker as rows made by the shared property builders. Width,
 * height, rotation and opacity have buttons and a panel entry. The two tilts have a slider alone,
 * so moving them leaves the slider mode to the caller.
 */
#include "graphics/GraphicProperties.h"

#include "core/Keys.h"
#include "core/properties/CommonProperties.h"

namespace vorda {

std::vector<Property> GraphicProperties(Preferences& prefs) {
    // The three angles are also saved under the slot's number, while size and opacity go to the
    // layer alone. The saving functions hold prefs by reference, so it must outlive the returned
    // properties.
    return {
        WidthProperty({"GraphicScaleXSlider", "GraphicScaleXMinus", "GraphicScaleXPlus",
                       "ResetGraphicScaleX"},
                      {"graphicScaleX", SliderMode::GraphicScaleX}),
        HeightProperty({"GraphicScaleYSlider", "GraphicScaleYMinus", "GraphicScaleYPlus",
                        "ResetGraphicScaleY"},
                       {"graphicScaleY", SliderMode::GraphicScaleY}),
        StoredIn(prefs, key::GraphicRotateZ,
                 AngleProperty(Axis::Z,
                               {"GraphicRotateSlider", "GraphicRotateMinus", "GraphicRotatePlus",
                                "ResetGraphicRotate"},
                               PanelEntry{"graphicRotate", SliderMode::GraphicRotate})),
        OpacityProperty(
            {"GraphicAlphaSlider", "GraphicAlphaMinus", "GraphicAlphaPlus", "ResetGraphicAlpha"},
            {"graphicAlpha", SliderMode::GraphicAlpha},
            [](const LayerSlot& slot) -> Graphic& { return slot.igraph; }),
        StoredIn(prefs, key::GraphicRotateX,
                 AngleProperty(Axis::X, {"GraphicRotateXSlider"}, std::nullopt)),
        StoredIn(prefs, key::GraphicRotateY,
                 AngleProperty(Axis::Y, {"GraphicRotateYSlider"}, std::nullopt)),
    };
}

}  // namespace vorda
