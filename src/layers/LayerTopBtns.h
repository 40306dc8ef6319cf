/*
 * Stores the slider mode that fits the kind of the visibly selected layer, and schedules an update
 * of the slider panel. `MoveOnCheck` calls this in every frame in which it finds its layer
 * selected in the workspace, so it has to bear repeating.
 */
#pragma once

#include "core/Keys.h"
#include "core/LayerSlots.h"
#include "core/Operations.h"
#include "core/Waits.h"

namespace vorda {

/// Chooses the button row that suits the selected layer.
class LayerTopBtns : public Component, public LayerButtonRow {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        LayerSlots& slots;
        SliderPanel& sliderSetup;
    };

    LayerTopBtns(const ScreenObject& host, const Refs& refs) : Component(host), refs_(refs) {}

    void EnableLayerTop() override {
        // Delayed, so the loop below has stored the mode by then.
        refs_.loop.After(kMoment, [this] { refs_.sliderSetup.SliderUpdate(); });
        for (const LayerSlot& slot : refs_.slots.VisiblySelected()) {
            if (const auto kind = slot.Kind()) {
                refs_.prefs.Set(key::SliderMode, kind == LayerKind::Picture
                                                     ? SliderMode::PictureButtons
                                                     : SliderMode::LayerButtons);
            }
        }
    }

private:
    Refs refs_;
};

}  // namespace vorda
