/*
 * Wires up everything that acts on layers: dragging, pinching, selecting, depth, deleting and the
 * touch modes. The components depend on one another in a chain, so LayOutLayers makes them in that
 * order: the top buttons, the watchers that use them, the deselector that uses the watchers, and
 * then selection and deletion, which use the deselector. The two button rows are built by the same
 * code and share one TouchModes. The deselector and the top buttons are returned for other areas
 * to use.
 */
#include "app/Layout.h"
#include "layers/DepthButtons.h"
#include "layers/KeyboardAids.h"
#include "layers/LayerDelete.h"
#include "layers/LayerDisable.h"
#include "layers/LayerTaps.h"
#include "layers/LayerTopBtns.h"
#include "layers/MoveRectON.h"
#include "layers/TouchModes.h"

namespace vorda {
namespace {

struct TouchModeButton {
    const char* name;
    const char* title;
    TouchMode mode;
};

// Each entry is made once in each row, so these three give six buttons, and a mode has a button in
// both rows.
constexpr TouchModeButton kTouchModeButtons[] = {
    {"MoveBtn", "Move", TouchMode::Move},
    {"RotateBtn", "Turn", TouchMode::Turn},
    {"ScaleBtn", "Scale", TouchMode::Scale},
};

// Returns one watcher for each slot, in the order of the slots. LayOutLayers relies on that order
// when it looks a watcher up by slot number.
ModeWatchers AddModeWatchers(Stage& stage, LayerButtonRow& layerTopBtns) {
    const LayerDrag::Refs dragRefs{stage.prefs, stage.input, stage.options.screen};
    const MoveOnCheck::Refs watcherRefs{.prefs = stage.prefs,
                                        .layerTopBtns = layerTopBtns,
                                        .eyeOFF = stage.ui.OFFBtn,
                                        .saveView = stage.ui.save.saveView};
    ModeWatchers watchers;
    for (LayerSlot& slot : stage.slots) {
        // A slot gets two separate drags, one for the layer and one for the picture inside it, and
        // its watcher is given both.
        auto& moveRect = stage.loop.Add<LayerDrag>(slot, DragTarget::Layer, dragRefs);
        auto& moveImg = stage.loop.Add<LayerDrag>(slot, DragTarget::Picture, dragRefs);
        watchers.push_back(&stage.loop.Add<MoveOnCheck>(slot, moveRect, moveImg, watcherRefs));
    }
    return watchers;
}

TouchModes& AddTouchModes(Stage& stage, const ModeWatchers& watchers, Graphic& moveIMG_IC,
                          ValueLoader& editValues) {
    const Pinch::Refs refs{stage.slots, stage.input, stage.options.screen, editValues};
    // Both Pinch components are made as arguments, so they join the loop before TouchModes does,
    // the rotating one first.
    return stage.loop.Add<TouchModes>(
        stage.ui.layers,
        TouchModes::Refs{
            .prefs = stage.prefs,
            .slots = stage.slots,
            .watchers = watchers,
            .rotate = stage.loop.Add<Pinch>(stage.ui.layers, Pinch::kRotateRect, refs),
            .scale = stage.loop.Add<Pinch>(stage.ui.layers, Pinch::kScaleRect, refs),
            .moveIMG_IC = moveIMG_IC,
        });
}

/// The buttons that both rows have, each named after its row: "layerBtns.LayerPlus".
void LayOutButtonRow(Stage& stage, ScreenObject& row, TouchModes& touchModes,
                     const LayerDelete::Refs& deleteRefs) {
    // The row's name keeps the objects of the two rows apart, as the same names are used for both.
    // The window finds objects by name, so a change here changes what it must look for.
    const std::string prefix = row.Name() + '.';
    stage.loop.Add<DepthButtons>(DepthButtons::Refs{
        .slots = stage.slots,
        .startTapPLUS = row.Add<Button>(prefix + "LayerPlus", "Forward"),
        .startTapMINUS = row.Add<Button>(prefix + "LayerMinus", "Backward"),
        .layer_Nr = row.Add<Label>(prefix + "layer_Nr"),
    });
    for (const auto& [name, title, mode] : kTouchModeButtons) {
        auto& button = row.Add<Button>(prefix + name, title);
        // The marker is a child of its button and named after it, as in
        // "layerBtns.MoveBtn.marker".
        touchModes.AddButton(mode, button, button.Add(button.Name() + ".marker"));
    }
    stage.loop.Add<LayerDelete>(row.Add<Button>(prefix + "LayerDelete", "Delete"), deleteRefs);
}

}  // namespace

LayerOperations LayOutLayers(Stage& stage, SliderPanel& sliderSetup, ValueLoader& editValues) {
    SharedObjects& ui = stage.ui;
    FrameLoop& loop = stage.loop;
    auto& layerTopBtns = loop.Add<LayerTopBtns>(
        ui.layers, LayerTopBtns::Refs{stage.prefs, loop, stage.slots, sliderSetup});
    const ModeWatchers watchers = AddModeWatchers(stage, layerTopBtns);

    auto& moveImgBtn = ui.imgLayerBtns.Add<Button>("MoveImgBtn", "Crop");
    auto& moveIMG_IC = moveImgBtn.Add<ImageObject>("moveIMG_IC");
    // The icon starts in the inactive colour. The deselector and TouchModes both receive this same
    // icon.
    moveIMG_IC.SetColour(kInactive);
    auto& layerDisable = loop.Add<LayerDisable>(moveIMG_IC, stage.prefs, watchers);

    const MoveRectON::Refs selectRefs{stage.prefs, loop, layerDisable, editValues, ui.save};
    for (LayerSlot& slot : stage.slots) {
        // Slot numbers count from 1, so slot 1 takes watchers[0]. This holds only while the slots
        // are stored in the order of their numbers.
        loop.Add<MoveRectON>(slot, *watchers[slot.number - 1], selectRefs);
    }
    loop.Add<LayerTaps>(ui.layers, stage.slots, stage.input, stage.options.screen);

    TouchModes& touchModes = AddTouchModes(stage, watchers, moveIMG_IC, editValues);
    // The crop button exists only in the picture row, so it is added here and not in
    // LayOutButtonRow.
    touchModes.AddMovePictureButton(moveImgBtn);
    for (ScreenObject* row : {&ui.layerBtns, &ui.imgLayerBtns}) {
        LayOutButtonRow(stage, *row, touchModes,
                        {stage.prefs, loop, stage.slots, layerDisable, sliderSetup, ui.edit});
    }

    // These components are not made at all without --aids, so they then take no part in the loop.
    if (stage.options.aids) {
        loop.Add<RotateModifierScript>(ui.layers, stage.slots, stage.input, loop);
        loop.Add<ScaleModifierScript>(ui.layers, stage.slots, stage.input);
    }
    return {layerDisable, layerTopBtns};
}

}  // namespace vorda
