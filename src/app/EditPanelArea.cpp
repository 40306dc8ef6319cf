/*
 * Connects the edit panel's components to the stage and adds them to the frame loop. The slider
 * panel and the value loader are returned by reference, because other areas are built on them. The
 * edit button comes later, since it needs operations that those areas provide.
 */
#include "app/Layout.h"
#include "editpanel/EditONBtn.h"
#include "editpanel/EditValues.h"
#include "editpanel/SliderSetup.h"

namespace vorda {

SliderPanel& LayOutSliderPanel(Stage& stage) {
    SharedObjects& ui = stage.ui;
    // The hidden background is made while the references are being gathered, so each call adds
    // another "sliderBG" to the view. Call this once for a stage.
    return stage.loop.Add<SliderSetup>(SliderSetup::Refs{
        .prefs = stage.prefs,
        .loop = stage.loop,
        .slidersValView = ui.slidersValView,
        .sliderBG = ui.slidersValView.AddHidden("sliderBG"),
        .layerBtns = ui.layerBtns,
        .imgLayerBtns = ui.imgLayerBtns,
        .properties = stage.properties,
    });
}

ValueLoader& LayOutValueLoader(Stage& stage) {
    return stage.loop.Add<EditValues>(stage.ui.workView, stage.slots, stage.properties);
}

void LayOutEditButton(Stage& stage, const Operations& operations) {
    // The colour and layer operations used here must already exist, so this can't move ahead of
    // the layers and colours.
    stage.loop.Add<EditONBtn>(stage.ui.edit.editON, EditONBtn::Refs{
                                                        .prefs = stage.prefs,
                                                        .loop = stage.loop,
                                                        .ui = stage.ui,
                                                        .slots = stage.slots,
                                                        .editValues = operations.editValues,
                                                        .colorSetup = operations.colorSetup,
                                                        .layerTopBtns = operations.layerTopBtns,
                                                    });
}

}  // namespace vorda
