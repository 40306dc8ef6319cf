/*
 * Wires the preview buttons, the save view and one saver per save format. LayOutSaving adds the
 * preview's two buttons first, because the save button needs the one, while the close button and
 * the savers need the other. LayOutFormats then pairs each format's saver with a button that
 * starts it.
 */
#include "app/Layout.h"
#include "shell/saving/DesignSaver.h"

namespace vorda {
namespace {

void LayOutFormats(Stage& stage, EyeOFFBtn& eyeOFFBtn) {
    SharedObjects& ui = stage.ui;
    // Built once before the loop, so that the savers share a single `saveEmpty` object and one
    // failure dialog instead of adding a set for each format.
    const DesignSaver::Refs refs{
        .loop = stage.loop,
        .ui = ui,
        .myCamera = stage.services.camera,
        .album = stage.services.album,
        .wallClock = stage.services.wallClock,
        .log = stage.services.log,
        .eyeOFFBtn = eyeOFFBtn,
        .saveEmpty = stage.scene.Root().AddHidden("saveEmpty"),
        .failureDialog = MessageDialog(stage.scene, ui.dialogs, "saveFailureDialog"),
    };
    stage.scene.AddCover(refs.saveEmpty, CoverRank::Panel);

    auto& buttons = ui.save.saveView.Add("saveFormats");
    for (const SaveFormat& format : kSaveFormats) {
        auto& host = ui.aspectCamera.Add(std::string(format.component));
        auto& saver = stage.loop.Add<DesignSaver>(host, format, refs);
        auto& button = buttons.Add<Button>(std::string(format.button), std::string(format.title));
        // A format that stores nothing still gets its saver and button, but the button is shown
        // only when the aids are on.
        button.SetShown(format.Stores() || stage.options.aids);
        button.OnClick([&saver] { saver.EnableScript(); });
    }
}

}  // namespace

void LayOutSaving(Stage& stage, const Operations& operations) {
    SharedObjects& ui = stage.ui;
    const PreviewRefs refs{.prefs = stage.prefs,
                           .loop = stage.loop,
                           .ui = ui,
                           .layerDisable = operations.layerDisable,
                           .sliderSetup = operations.sliderSetup};
    auto& eyeONBtn = stage.loop.Add<EyeONBtn>(ui.viewBtns.Add<Button>("EyeONBtn", "Preview"), refs);
    auto& eyeOFFBtn = stage.loop.Add<EyeOFFBtn>(ui.OFFBtn, refs);
    stage.loop.Add<SaveViewBtn>(ui.save, eyeONBtn, stage.prefs);
    auto& close = ui.save.saveView.Add<Button>("CloseSaveViewBtn", "Close");
    stage.loop.Add<CloseSaveViewBtn>(close, eyeOFFBtn);
    // The setup views are hidden during the preview, so these two are the only closers then.
    stage.scene.AddCloser(close);
    stage.scene.AddCloser(ui.OFFBtn);
    LayOutFormats(stage, eyeOFFBtn);
}

}  // namespace vorda
