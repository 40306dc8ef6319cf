#include "app/Layout.h"
#include "shell/PrefSetup.h"

namespace vorda {

void LayOutShell(Stage& stage, const Operations& operations) {
    stage.loop.Add<PrefSetup>(PrefSetup::Refs{
        .prefs = stage.prefs,
        .loop = stage.loop,
        .scene = stage.scene,
        .ui = stage.ui,
        .random = stage.services.random,
        .colorSetup = operations.colorSetup,
        .graphicsOFF = operations.graphicsOFF,
    });
}

}  // namespace vorda
