#pragma once

#include "core/KnownKeys.h"
#include "core/LayerSlots.h"
#include "core/SharedObjects.h"
#include "core/properties/PropertyControl.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/services/Services.h"

namespace vorda {

struct EditorOptions {
    Screen screen;
    /// Adds the controls that help a developer and would only puzzle a user.
    bool aids = false;
};

/// The editor's state, on which the screen layout sets its objects and components. Components
/// never see it: each is handed the few things that it uses.
struct Stage {
    Stage(const Services& deviceServices, const EditorOptions& editorOptions)
        : services(deviceServices),
          options(editorOptions),
          prefs(services.preferenceFile, key::IsKnown),
          ui(scene),
          slots(ui.layers, prefs) {}

    const Services services;
    const EditorOptions options;
    Preferences prefs;
    Input input;
    /// True when the application is paused, false when it is resumed.
    Signal<bool> pauseChanged;
    Scene scene;
    SharedObjects ui;
    LayerSlots slots;
    PropertyControls properties;
    FrameLoop loop;
};

}  // namespace vorda
