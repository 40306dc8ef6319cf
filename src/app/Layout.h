#pragma once

#include "app/Stage.h"
#include "core/LayerCreation.h"
#include "core/Operations.h"
#include "graphics/GraphicsOFF.h"

// The screen layout: each area, in a file of its own, makes its objects and components and wires
// them. The window finds the objects by the names given here.

namespace vorda {

/// Lays out every area.
void LayOutScreen(Stage& stage);

struct Operations {
    SliderPanel& sliderSetup;
    ValueLoader& editValues;
    Deselector& layerDisable;
    LayerButtonRow& layerTopBtns;
    GraphicsOFF& graphicsOFF;
    SwatchPainter& colorSetup;
    LayerCreation creation;
};

struct LayerOperations {
    Deselector& layerDisable;
    LayerButtonRow& layerTopBtns;
};

// The areas that own a shared operation.
SliderPanel& LayOutSliderPanel(Stage& stage);
ValueLoader& LayOutValueLoader(Stage& stage);
LayerOperations LayOutLayers(Stage& stage, SliderPanel& sliderSetup, ValueLoader& editValues);
SwatchPainter& LayOutColours(Stage& stage);
GraphicsOFF& LayOutThumbnailBlanking(Stage& stage);

// The areas that only use them.
void LayOutShell(Stage& stage, const Operations& operations);
void LayOutStartView(Stage& stage, const Operations& operations);
void LayOutWorkspace(Stage& stage, const Operations& operations);
void LayOutSaving(Stage& stage, const Operations& operations);
void LayOutEditButton(Stage& stage, const Operations& operations);
void LayOutText(Stage& stage, const Operations& operations);
void LayOutFonts(Stage& stage);
void LayOutStickers(Stage& stage, const Operations& operations);
void LayOutPictures(Stage& stage, const Operations& operations);
/// Comes after the property sheets, whose value labels it outlines.
void LayOutEffects(Stage& stage);
/// Comes last: it gives every message dialog made so far its closing component.
void LayOutDialogs(Stage& stage);

}  // namespace vorda
