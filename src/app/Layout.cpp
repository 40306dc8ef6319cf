/*
 * Builds the whole screen by calling each area once. The operations that several areas share are
 * made first and collected in one struct, which most areas then receive. The order of the calls
 * matters, because some areas use what earlier ones made.
 */
#include "app/Layout.h"

namespace vorda {
namespace {

Operations LayOutSharedOperations(Stage& stage) {
    SliderPanel& sliderSetup = LayOutSliderPanel(stage);
    ValueLoader& editValues = LayOutValueLoader(stage);
    const LayerOperations layers = LayOutLayers(stage, sliderSetup, editValues);
    // The initialisers run from top to bottom, so thumbnail blanking is laid out before the
    // colours. The layers come earlier still, as their results are used here.
    return {
        .sliderSetup = sliderSetup,
        .editValues = editValues,
        .layerDisable = layers.layerDisable,
        .layerTopBtns = layers.layerTopBtns,
        .graphicsOFF = LayOutThumbnailBlanking(stage),
        .colorSetup = LayOutColours(stage),
        .creation = LayerCreation({.prefs = stage.prefs,
                                   .slots = stage.slots,
                                   .layerDisable = layers.layerDisable,
                                   .sliderSetup = sliderSetup,
                                   .layerDialog = stage.ui.layerDialog.view}),
    };
}

}  // namespace

void LayOutScreen(Stage& stage) {
    // This struct lasts only until the function returns. Components may keep the objects its
    // references name, but not a reference to the struct itself or to its creation member.
    const Operations operations = LayOutSharedOperations(stage);
    // The shell blanks the filter thumbnails in every frame, so it steps before their filler.
    LayOutShell(stage, operations);
    LayOutStartView(stage, operations);
    LayOutWorkspace(stage, operations);
    LayOutSaving(stage, operations);
    LayOutEditButton(stage, operations);
    LayOutText(stage, operations);
    LayOutFonts(stage);
    LayOutStickers(stage, operations);
    LayOutPictures(stage, operations);
    LayOutEffects(stage);
    LayOutDialogs(stage);
}

}  // namespace vorda
