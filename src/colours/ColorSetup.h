#pragma once

#include <vector>

#include "core/Operations.h"
#include "platform/Component.h"
#include "platform/Preferences.h"
#include "platform/objects/ImageObject.h"

namespace vorda {

/// Keeps every swatch in the colour of its palette slot.
class ColorSetup : public Component, public SwatchPainter {
public:
    ColorSetup(const ScreenObject& host, Preferences& prefs) : Component(host), prefs_(prefs) {}

    void AddSwatch(int slot, ImageObject& image) { swatches_.push_back({slot, &image}); }

    /// Until the user has changed the palette, this first writes the default one.
    void UpdatedColor() override;

private:
    struct Swatch {
        int slot;
        ImageObject* image;
    };

    Preferences& prefs_;
    std::vector<Swatch> swatches_;
};

}  // namespace vorda
