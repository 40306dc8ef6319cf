/*
 * Builds the screen's object tree: the design, the workspace with its setup views, and what stands
 * in front of them. Objects added hidden wait for a component to show them, and the root's own
 * children all start that way. The other components hold references into this tree, so it has to
 * outlive them.
 */
#include "core/SharedObjects.h"

namespace vorda {

// Members are built in declaration order, so a parent has to be declared before its children, and
// `dialogs` before `layerDialog`. `OFFBtn` hangs under `workView` rather than `anim`, which keeps
// the preview's exit apart from the controls that the preview takes away. The pairs and tabs start
// in a consistent state: edit offered, save view closed, text tab chosen. The dialog's sentence
// spells out `kSlotCount` and has to change with it.
SharedObjects::SharedObjects(Scene& scene)
    : aspectCamera(scene.Root().AddHidden("aspectCamera")),
      aspectScreenshotView(scene.Root().AddHidden<RectObject>("aspectScreenshotView")),
      bgView(aspectScreenshotView.AddHidden("bgView")),
      transparentBG(bgView.Add("transparentBG")),
      jpeg_BG(bgView.AddHidden("jpeg_BG")),
      bgColor(bgView.Add<ImageObject>("bgColor")),
      layers(aspectScreenshotView.Add("layers")),

      workView(scene.Root().AddHidden("workView")),
      anim(workView.Add<Animator>("WorkViewOn")),
      viewBtns(anim.Add("viewBtns")),
      addBtns(anim.Add("addBtns")),
      addMenu(addBtns),
      slidersValView(anim.AddHidden("slidersValView")),
      layerBtns(anim.AddHidden("layerBtns")),
      imgLayerBtns(anim.AddHidden("imgLayerBtns")),
      OFFBtn(workView.AddHidden<Button>("OFFBtn", "Exit preview")),
      save{workView.AddHidden("saveView"), viewBtns.Add<Button>("saveBtn", "Save")},

      setupViews(workView.Add("setupViews")),
      edit{addBtns.Add<Button>("editON", "Edit"), setupViews.AddHidden<Button>("editOFF", "Close")},
      backgroundSUView(setupViews.AddHidden("backgroundSUView")),
      bgColorEnable(setupViews.AddHidden("bgColorEnable")),
      imageSUView(setupViews.AddHidden("imageSUView")),
      filterSU(imageSUView.AddHidden("filterSU")),
      textSUView(setupViews.AddHidden("textSUView")),
      textTabs{textSUView.Add("textTabMarker"), textSUView.AddHidden("fontsTabMarker"),
               textSUView.Add("textSU"), textSUView.AddHidden("fontsSU")},
      graphicSUSelect(setupViews.AddHidden("graphicSUSelect")),
      scrollGS(graphicSUSelect.Add<ScrollView>("scrollGS")),
      moveArrow(graphicSUSelect.Add("moveArrow")),
      graphicSUView(setupViews.AddHidden("graphicSUView")),
      colorSUView(setupViews.AddHidden("colorSUView")),

      loadView(scene.Root().AddHidden("loadView")),
      sizeFields{loadView.Add<InputField>("widthTxt", "Width", "1080"),
                 loadView.Add<InputField>("heightTxt", "Height", "1080")},
      txtEditView(scene.Root().AddHidden("txtEditView")),
      inputField(txtEditView.Add<InputField>("inputField", "Your text")),
      dialogs(scene.Root().AddHidden("dialogs")),
      layerDialog(scene, dialogs, "layerDialog", "All 100 layers have been used.") {
    // `filterSU` exists by now, so the thumbnails can be added to it. Names count from 1 but the
    // vector from 0: number 1 is at index 0, number 20 at index 19.
    for (int number = 1; number <= kFilterCount; ++number) {
        filt.push_back(&filterSU.Add<ImageObject>(Numbered("filt_", number)));
    }
}

}  // namespace vorda
