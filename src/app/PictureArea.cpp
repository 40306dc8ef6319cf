/*
 * Lays out picture editing: picking a picture, the tabs for properties and filters, the turn and
 * flip buttons, and the filter list. The property sheet is built first, because the turns and the
 * filters work on its controls and don't have their own. It is then passed down to the helpers,
 * which look controls up by name. Filters live in a separate view, which the tabs receive together
 * with the picture view.
 */
#include "app/Layout.h"
#include "app/PropertySheet.h"
#include "app/TurnButtons.h"
#include "pictures/FilterBtn.h"
#include "pictures/FilterON.h"
#include "pictures/ImageEditStart.h"
#include "pictures/PictureFlipBtn.h"
#include "pictures/PictureProperties.h"
#include "pictures/PictureTabs.h"

namespace vorda {
namespace {

// Makes the two halves of picking. The finishing half comes first, because the starting half holds
// a reference to it, and both are given the same cover.
void LayOutPicking(Stage& stage, const Operations& operations) {
    auto& pickCover = stage.scene.Root().AddHidden("pickCover");
    // Unlike the dialogs and the panel of the links area, this cover is registered without a close
    // button.
    stage.scene.AddCover(pickCover, CoverRank::Entry);
    auto& imageEditDone = stage.loop.Add<ImageEditDone>(ImageEditDone::Refs{
        .prefs = stage.prefs,
        .loop = stage.loop,
        .ui = stage.ui,
        .slots = stage.slots,
        .gallery = stage.services.gallery,
        .log = stage.services.log,
        .layerTopBtns = operations.layerTopBtns,
        .editValues = operations.editValues,
        .sliderSetup = operations.sliderSetup,
        .pickCover = pickCover,
        .pickLoading = pickCover.AddHidden("pickLoading"),
        .failureDialog = MessageDialog(stage.scene, stage.ui.dialogs, "pickFailureDialog"),
    });
    stage.loop.Add<ImageEditStart>(
        stage.ui.addMenu.imageBtn,
        ImageEditStart::Refs{stage.loop, stage.services.log, operations.creation, imageEditDone,
                             pickCover});
}

void LayOutTabs(Stage& stage, const Operations& operations, ScreenObject& imageSU) {
    ScreenObject& view = stage.ui.imageSUView;
    // Both tab buttons receive the same set of references. The picture marker is visible and the
    // filter marker hidden, so the screen starts on the picture tab.
    const PictureTabs tabs{.prefs = stage.prefs,
                           .sliderSetup = operations.sliderSetup,
                           .imageSU = imageSU,
                           .filterSU = stage.ui.filterSU,
                           .imageOn = view.Add("imageOn"),
                           .filterOn = view.AddHidden("filterOn")};
    // Only the picture tab is given the thumbnail blanking.
    stage.loop.Add<ImageSetUp>(view.Add<Button>("ImageSetUp", "Picture"), tabs,
                               operations.graphicsOFF);
    stage.loop.Add<ImageFilterSetUp>(view.Add<Button>("ImageFilterSetUp", "Filters"), tabs);
}

// TurnButtons makes all four buttons and is given the rotation control for the turns. The two
// flips are not a matter of rotation, so they are wired here to their own component.
void LayOutTurns(Stage& stage, ScreenObject& group, PropertyControl& rotation) {
    const TurnButtons buttons(stage, group,
                              {.left = "FrameRotatePlus90",
                               .right = "FrameRotateMinus90",
                               .flipVertically = "FrameRotateX180",
                               .flipHorizontally = "FrameRotateY180"},
                              rotation);
    const PictureFlipBtn::Refs refs{stage.prefs, stage.loop, stage.slots};
    stage.loop.Add<PictureFlipBtn>(buttons.flipVertically, PictureFlipBtn::kVertically, refs);
    stage.loop.Add<PictureFlipBtn>(buttons.flipHorizontally, PictureFlipBtn::kHorizontally, refs);
}

void LayOutFilters(Stage& stage, SliderPanel& sliderSetup, const PropertySheet& properties) {
    // The filter buttons use the very sliders of the property sheet, so a filter and a manual
    // adjustment work on the same four controls.
    const FilterBtn::Refs refs{.prefs = stage.prefs,
                               .sliderSetup = sliderSetup,
                               .img_brightness = properties["Brightness"].GetSlider(),
                               .img_contrast = properties["Contrast"].GetSlider(),
                               .img_saturation = properties["Saturation"].GetSlider(),
                               .img_hue = properties["Hue"].GetSlider()};
    auto& list = stage.ui.filterSU.Add("filters");
    // The object is named after the preset, while its caption is numbered from 1 in the order of
    // the table: "Filter 1", "Filter 2". Reordering the presets changes the captions but not the
    // names.
    for (int number = 1; const FilterPreset& preset : kFilterPresets) {
        auto& button = list.Add<Button>(std::string(preset.name), Numbered("Filter ", number++));
        stage.loop.Add<FilterBtn>(button, preset, refs);
    }
    stage.loop.Add<FilterON>(stage.ui.filterSU, stage.ui.filt);
}

}  // namespace

void LayOutPictures(Stage& stage, const Operations& operations) {
    auto& imageSU = stage.ui.imageSUView.Add("imageSU");
    // The names looked up later, such as "Rotation" and "Hue", must match those that
    // PictureProperties gives.
    const PropertySheet properties(stage, operations.sliderSetup, imageSU.Add("pictureProperties"),
                                   LayerKind::Picture, PictureProperties(stage.prefs));
    LayOutPicking(stage, operations);
    LayOutTabs(stage, operations, imageSU);
    // The turn buttons form a group of their own, added to the picture view after the sheet.
    LayOutTurns(stage, imageSU.Add("pictureTurns"), properties["Rotation"]);
    LayOutFilters(stage, operations.sliderSetup, properties);
}

}  // namespace vorda
