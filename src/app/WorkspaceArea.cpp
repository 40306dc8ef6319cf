/*
 * Wires the add menu, the background button and the Close button that the setup views share.
 * LayOutWorkspace puts two components on that one button: CloseSUViewBtn, and CloseImageSUBtn,
 * which is given the list of views and the header marks. AddSetupTabs makes those marks from a
 * fixed table.
 */
#include "app/Layout.h"
#include "core/Tints.h"
#include "pictures/BackgroundON.h"
#include "shell/workspace/AddMenuButtons.h"
#include "shell/workspace/CloseSetupButtons.h"

namespace vorda {
namespace {

// `icon` and `label` name the two objects, while `picture` and `text` are what they display: the
// first entry makes an image "imagIC" showing "image" and a label "imageTxt" reading "Picture".
struct SetupTab {
    const char* icon;
    const char* label;
    const char* text;
    std::string_view picture;
};

constexpr SetupTab kSetupTabs[] = {
    {"imagIC", "imageTxt", "Picture", "image"},
    {"textIC", "textTxt", "Text", "type"},
    {"graphicIC", "graphicTxt", "Sticker", "sticker"},
    {"paintIC", "paintTxt", "Colours", "palette"},
    {"eraserIC", "eraserTxt", "Background", "paint-bucket"},
    {"filterIC", "filterTxt", "Filters", "blend"},
};

/// The icons and labels that head the setup views.
std::vector<Graphic*> AddSetupTabs(ScreenObject& setupViews) {
    // Icon and label alternate, so entry n of the table, counted from 0, has its marks at 2n and
    // 2n + 1, and the six entries give twelve marks.
    std::vector<Graphic*> marks;
    for (const SetupTab& tab : kSetupTabs) {
        marks.push_back(&setupViews.Add<ImageObject>(tab.icon, IconPicture{tab.picture}));
        marks.push_back(&setupViews.Add<Label>(tab.label, tab.text));
    }
    // No tab is highlighted at the start: icons and labels alike take the inactive colour.
    for (Graphic* mark : marks) {
        mark->SetColour(kInactive);
    }
    return marks;
}

}  // namespace

void LayOutWorkspace(Stage& stage, const Operations& operations) {
    SharedObjects& ui = stage.ui;
    // Made first because AddBtnOFF is given this component.
    auto& unfold = stage.loop.Add<AddBtnON>(ui.addMenu, ui.save, operations.colorSetup);
    stage.loop.Add<AddBtnOFF>(ui.addMenu, ui.save, unfold);
    stage.loop.Add<BackgroundON>(
        ui.addBtns.Add<Button>("BackgroundON", "Background"),
        BackgroundON::Refs{stage.prefs, ui, operations.colorSetup, operations.sliderSetup});

    stage.loop.Add<CloseSUViewBtn>(ui.edit.editOFF,
                                   CloseSUViewBtn::Refs{.prefs = stage.prefs,
                                                        .scene = stage.scene,
                                                        .edit = ui.edit,
                                                        .sliderSetup = operations.sliderSetup});
    // The colour view is its `paintSUView` and the background view its `eraserSUView`.
    stage.loop.Add<CloseImageSUBtn>(
        ui.edit.editOFF,
        std::vector{&ui.imageSUView, &ui.textSUView, &ui.graphicSUSelect, &ui.graphicSUView,
                    &ui.colorSUView, &ui.backgroundSUView},
        AddSetupTabs(ui.setupViews));
    // One Close serves every setup view, the sticker picker and the colour view among them.
    stage.scene.AddCloser(ui.edit.editOFF);
}

}  // namespace vorda
