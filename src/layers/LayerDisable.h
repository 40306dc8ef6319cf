/*
 * Sets dragging back to whole layers and has the watcher of each slot drop its selection,
 * whichever slot is selected.
 */
#pragma once

#include "core/Keys.h"
#include "core/Tints.h"
#include "layers/MoveOnCheck.h"

namespace vorda {

/// Deselect-all. It also ends move-picture mode.
class LayerDisable : public Component, public Deselector {
public:
    LayerDisable(Graphic& moveIMG_IC, Preferences& prefs, ModeWatchers watchers)
        : Component(moveIMG_IC),
          moveIMG_IC_(moveIMG_IC),
          prefs_(prefs),
          watchers_(std::move(watchers)) {}

    // Leaves `LayerSetup` alone, because `MoveRectON` has already stored the newly tapped slot
    // there when it calls this.
    void DisableLayRects() override {
        prefs_.Set(key::MoveImage, DragTarget::Layer);
        moveIMG_IC_.SetColour(kInactive);
        for (MoveOnCheck* watcher : watchers_) {
            watcher->Deselect();
        }
    }

private:
    Graphic& moveIMG_IC_;
    Preferences& prefs_;
    ModeWatchers watchers_;
};

}  // namespace vorda
