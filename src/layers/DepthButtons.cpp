#include "layers/DepthButtons.h"

#include <algorithm>

namespace vorda {
namespace {

constexpr int kLowestDepth = 5;
constexpr int kHighestDepth = 130;

}  // namespace

DepthButtons::DepthButtons(const Refs& refs) : Component(refs.startTapPLUS), refs_(refs) {
    refs_.startTapPLUS.OnClick([this] { Step(+1); });
    refs_.startTapMINUS.OnClick([this] { Step(-1); });
}

void DepthButtons::Step(int direction) {
    for (LayerSlot& slot : refs_.slots.VisiblySelected()) {
        const int depth = slot.canvas.Order().depth + direction;
        slot.canvas.SetOrder({depth, PrecedenceAt(depth, direction)});
    }
    // At once, or a second tap within this frame could leave the range.
    ShowDepth();
}

/// A layer that steps onto the depth of other layers has passed them all.
int DepthButtons::PrecedenceAt(int depth, int direction) const {
    int furthest = -1;
    for (const LayerSlot* layer : refs_.slots.InDrawingOrder()) {
        const SortingOrder order = layer->canvas.Order();
        if (order.depth == depth) {
            furthest = std::max(furthest, order.precedence * direction);
        }
    }
    return (furthest + 1) * direction;
}

void DepthButtons::ShowDepth() {
    for (const LayerSlot& slot : refs_.slots.VisiblySelected()) {
        const int depth = slot.canvas.Order().depth;
        refs_.layer_Nr.SetText(std::to_string(depth));
        refs_.startTapMINUS.SetInteractable(depth > kLowestDepth);
        refs_.startTapPLUS.SetInteractable(depth < kHighestDepth);
    }
}

}  // namespace vorda
