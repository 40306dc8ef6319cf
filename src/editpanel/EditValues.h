/*
 * Carries the state of the selected layers into the property sliders and leaves the layers as they
 * are.
 */
#pragma once

#include "core/Operations.h"
#include "core/properties/PropertyControl.h"

namespace vorda {

/// Makes every edit slider start from the selected layer's present state.
class EditValues : public Component, public ValueLoader {
public:
    EditValues(const ScreenObject& host, LayerSlots& slots, const PropertyControls& properties)
        : Component(host), slots_(slots), properties_(properties) {}

    // Each property is loaded whatever the layer's kind, so its read function must cope with any
    // slot. With several layers selected, the values of the last one remain.
    void GetSetValues() override {
        for (const LayerSlot& slot : slots_.VisiblySelected()) {
            for (PropertyControl* property : properties_) {
                property->Load(slot);
            }
        }
    }

private:
    LayerSlots& slots_;
    const PropertyControls& properties_;
};

}  // namespace vorda
