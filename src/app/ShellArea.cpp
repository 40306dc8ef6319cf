/*
 * Adds the components that belong to the application as a whole, such as start-up preferences,
 * pausing and quitting, and the developer aids. LayOutShell builds what PrefSetup depends on while
 * it fills in its Refs.
 */
#include "app/Layout.h"
#include "app/LinksArea.h"
#include "shell/PauseResume.h"
#include "shell/PrefSetup.h"
#include "shell/aids/BackPressed.h"
#include "shell/aids/FPS.h"

namespace vorda {
namespace {

// Each call adds its own hidden label, so two rules never share a hint.
BackKeyRule::Refs BackKeyWithHint(Stage& stage, const char* name, const char* hint) {
    return {.input = stage.input,
            .loop = stage.loop,
            .quitter = stage.services.quitter,
            .ed = stage.scene.Root().AddHidden<Label>(name, hint)};
}

void LayOutAids(Stage& stage) {
    auto& aids = stage.scene.Root().Add("shellAids");
    // The aids are built in either case; the option decides only whether their group is shown.
    aids.SetShown(stage.options.aids);
    stage.loop.Add<BackPressed>(
        aids, BackKeyWithHint(stage, "BackPressed.ed", "The second back-key rule is armed"));
    stage.loop.Add<FPS>(aids, stage.loop, stage.options.screen.size);
}

}  // namespace

void LayOutShell(Stage& stage, const Operations& operations) {
    const Services& services = stage.services;
    ScreenObject& root = stage.scene.Root();
    // The members are evaluated in the order written and before the outer Add, so the advertising
    // component, the hint label and the links exist by the time PrefSetup joins the loop.
    stage.loop.Add<PrefSetup>(PrefSetup::Refs{
        .prefs = stage.prefs,
        .loop = stage.loop,
        .scene = stage.scene,
        .ui = stage.ui,
        .random = services.random,
        .colorSetup = operations.colorSetup,
        .graphicsOFF = operations.graphicsOFF,
        .reminder = Reminder(stage.prefs, services.notifications, services.wallClock),
        .interstitialAds = stage.loop.Add<InterstitialAds>(root, services.advertising),
        .backKey = BackKeyWithHint(stage, "ed", "Press Escape again to quit"),
        .ratingCountdown = LayOutLinks(stage),
    });
    stage.loop.Add<PauseResume>(root, stage.pauseChanged, stage.loop, services.log);
    LayOutAids(stage);
}

}  // namespace vorda
