/*
 * Builds the start view, where the user picks a preset size or enters one. LayOutPresets makes a
 * button for each preset and gathers two lists on the way: marks for ScreenSizePresets, and
 * image-to-picture bindings for ARSetupON. LayOutStartView then adds the size check, the button
 * that starts the work view and the one that leads back home. Both directions use the same
 * StartView pair, so it is made first.
 */
#include "app/Layout.h"
#include "canvas/ARSetup.h"
#include "canvas/ARSetupON.h"
#include "canvas/Presets.h"
#include "canvas/ScreenSizePresets.h"
#include "canvas/ScreenSizeSetup.h"
#include "shell/workspace/StartViewButtons.h"

namespace vorda {
namespace {

// Adds the images without their pictures and returns which picture belongs to which image;
// ARSetupON receives the pairs.
std::vector<ARSetupON::Binding> AddIcons(ScreenObject& loadView) {
    const auto bind = [&loadView](const char* name, std::string_view icon, Colour tint = kWhite) {
        auto& image = loadView.Add<ImageObject>(name);
        image.SetColour(tint);
        return ARSetupON::Binding{image, IconPicture{icon}};
    };
    // A braced list is evaluated from left to right, so the images join the view in this order.
    // Only `done` departs from the white default tint.
    return {bind("rectW", "move-horizontal"), bind("rectH", "move-vertical"),
            bind("settings", "menu"), bind("done", "arrow-right", kBlack),
            bind("check", "circle-alert")};
}

void LayOutPresets(Stage& stage, const ScreenObject& loadON) {
    ScreenObject& loadView = stage.ui.loadView;
    auto& list = loadView.Add("presets");
    std::vector<ARSetupON::Binding> bindings = AddIcons(loadView);
    std::vector<ScreenSizePresets::Marks> marks;
    for (int number = 1; number <= kPresetCount; ++number) {
        // The result is dereferenced at once, so each number from 1 to kPresetCount must have a
        // preset.
        const Preset& preset = *FindPreset(number);
        const std::string title(preset.title);
        auto& button = list.Add<Button>(Numbered("ARSetup_", number), title);
        // The outline is used twice below: in the marks, next to the title label, and in the
        // bindings, with a picture made from the preset's size.
        auto& outline = button.Add<ImageObject>(Numbered("ar_", number));
        button.Add<Label>(Numbered("arSize_", number), std::to_string(preset.size.width) + " × " +
                                                           std::to_string(preset.size.height));
        // The prefixes `ar` and `ar_` differ only by the underscore: the first names this label,
        // the second the outline.
        marks.push_back({button.Add<Label>(Numbered("ar", number), title), outline});
        bindings.push_back({outline, OutlinePicture{preset.size}});
        bindings.push_back(
            {button.Add<ImageObject>(Numbered("aric_", number)), IconPicture{preset.icon}});
        stage.loop.Add<ARSetup>(button, number, stage.prefs);
    }
    stage.loop.Add<ScreenSizePresets>(stage.scene.Root(), stage.prefs, stage.ui.sizeFields,
                                      std::move(marks));
    // Comes after the loop because the bindings are moved away here, and they are complete only
    // when the last preset has added its two.
    stage.loop.Add<ARSetupON>(loadON, loadView, std::move(bindings));
}

}  // namespace

void LayOutStartView(Stage& stage, const Operations& operations) {
    SharedObjects& ui = stage.ui;
    const StartView startView{ui.loadView, stage.scene.Root().Add("loadON")};
    stage.scene.AddCover(ui.loadView, CoverRank::Page);
    LayOutPresets(stage, startView.loadON);

    // Made ahead of both components that take it: ScreenSizeSetup through its Refs, and
    // WorkviewSTART as its host.
    auto& aceptSizeBtn = ui.loadView.Add<Button>("aceptSizeBtn", "Start");
    stage.loop.Add<ScreenSizeSetup>(
        ui.aspectScreenshotView,
        ScreenSizeSetup::Refs{
            .prefs = stage.prefs,
            .screen = stage.options.screen.size,
            .fields = ui.sizeFields,
            .customTxt = ui.loadView.AddHidden<Label>(
                "customTxt", "Width and height must each be from 50 to 5000."),
            .aceptSizeBtn = aceptSizeBtn,
        });
    stage.loop.Add<WorkviewSTART>(aceptSizeBtn, startView);
    stage.loop.Add<HomeBtn>(ui.viewBtns.Add<Button>("HomeBtn", "Home"),
                            HomeBtn::Refs{
                                .prefs = stage.prefs,
                                .scene = stage.scene,
                                .startView = startView,
                                .edit = ui.edit,
                                .addMenu = ui.addMenu,
                                .sliderSetup = operations.sliderSetup,
                                .layerDisable = operations.layerDisable,
                            });
}

}  // namespace vorda
