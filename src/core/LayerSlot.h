#pragma once

#include <optional>

#include "platform/objects/Button.h"
#include "platform/objects/ImageObject.h"
#include "platform/objects/Label.h"
#include "platform/objects/RectObject.h"
#include "platform/objects/Surface.h"

namespace vorda {

enum class LayerKind { Picture, Text, Graphic };

/// The width and height of a new layer, and their limits.
inline constexpr float kNewLayerSide = 440;
inline constexpr float kShortestLayerSide = 10;
inline constexpr float kLongestLayerSide = 3000;

/// The fixed set of objects that holds one layer. They nest as they are listed, each from
/// `canvas` to `rt` inside the one before, and the rest inside `rt`.
struct LayerSlot {
    LayerSlot(ScreenObject& parent, int slotNumber);

    /// None while the slot is free.
    std::optional<LayerKind> Kind() const;
    bool IsOccupied() const { return lay.IsShown(); }
    /// Occupied and not deleted.
    bool HasLayer() const { return lay.IsShown() && mo.IsShown(); }
    /// Makes the slot an occupied layer of that kind, and shows it as selected.
    void Complete(LayerKind kind);
    /// Whether a point of the world lies in the layer's turned box.
    bool Contains(Vec2 point) const;

    const int number;
    ScreenObject& lay;      ///< The slot marker: shown once the slot is used, and never hidden.
    Surface& canvas;        ///< Carries the layer's depth.
    ScreenObject& mo;       ///< The content holder: hidden for good when the layer is deleted.
    RectObject& mro;        ///< The drag handle of the whole layer: its position.
    RectObject& outerObj;   ///< Turns the layer about Z.
    RectObject& innerObj;   ///< Tilts the layer about X and Y.
    RectObject& rt;         ///< The layer's box.
    ScreenObject& layRect;  ///< The selection rectangle.
    ScreenObject& gotxt;    ///< Shown for a text layer.
    Label& txt;
    Label& enteredText;   ///< Never shown: the text as typed, before capitals and spacing.
    ScreenObject& graph;  ///< Shown for a sticker layer.
    ImageObject& igraph;
    ScreenObject& img;   ///< Shown for a picture layer.
    RectObject& mio;     ///< The drag handle of the picture inside its box.
    RectObject& rt_img;  ///< By how much the picture is larger than its box: the zoom.
    ImageObject& iimg;
    Button& tapTarget;
};

}  // namespace vorda
