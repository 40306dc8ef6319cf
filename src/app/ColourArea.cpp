#include "app/Layout.h"

namespace vorda {

SwatchPainter& LayOutSwatches(Stage& stage) {
    struct NoSwatches : Component, SwatchPainter {
        using Component::Component;
        void UpdatedColor() override {}
    };
    return stage.loop.Add<NoSwatches>(stage.ui.colorSUView);
}

void LayOutColours(Stage& /*stage*/, const Operations& /*operations*/) {}

}  // namespace vorda
