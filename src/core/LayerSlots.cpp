/*
 * Creates all slots up front and works out which of them is selected, free or to be drawn. The
 * `LayerSetup` key names a slot, while the selection rectangles tell what is shown as selected;
 * the two can differ.
 */
#include "core/LayerSlots.h"

#include <algorithm>
#include <tuple>

#include "core/Keys.h"

namespace vorda {

LayerSlots::LayerSlots(ScreenObject& parent, Preferences& prefs) : parent_(parent), prefs_(prefs) {
    // The vector does not grow after this loop, so pointers and references to its slots stay
    // valid.
    slots_.reserve(kSlotCount);
    for (int number = 1; number <= kSlotCount; ++number) {
        slots_.emplace_back(parent, number);
    }
}

LayerSlot* LayerSlots::Selected() {
    const int number = prefs_.Get(key::LayerSetup);
    // The range is checked first because the index operator throws for 0 or 101.
    return number >= 1 && number <= kSlotCount ? &(*this)[number] : nullptr;
}

LayerSlot* LayerSlots::Selected(LayerKind kind) {
    // Deselecting hides the rectangle but leaves the key, so the key alone does not prove a
    // selection.
    LayerSlot* slot = Selected();
    return slot != nullptr && slot->layRect.IsShown() && slot->Kind() == kind ? slot : nullptr;
}

std::vector<std::reference_wrapper<LayerSlot>> LayerSlots::VisiblySelected() {
    // A selection rectangle lies inside the parent, so none is shown or hidden while the parent's
    // revision stands still. Several steps of every frame ask, and mostly nothing has changed.
    if (selectedAt_ != parent_.Revision()) {
        visiblySelected_.clear();
        std::ranges::copy_if(slots_, std::back_inserter(visiblySelected_),
                             [](const LayerSlot& slot) { return slot.layRect.IsShown(); });
        selectedAt_ = parent_.Revision();
    }
    // Callers get a copy, so they can change the selection while going through it.
    return visiblySelected_;
}

void LayerSlots::SelectNextFree() {
    if (prefs_.Get(key::LayerSetup) == 0) {
        prefs_.Set(key::LayerSetup, 1);
    }
    // The last write wins: with slots 1 to 3 occupied the key becomes 2, 3 and then 4. The loop
    // stops before the last slot, so the key stays at 100 when all are used.
    for (int number = 1; number < kSlotCount; ++number) {
        if ((*this)[number].IsOccupied()) {
            prefs_.Set(key::LayerSetup, number + 1);
        }
    }
}

std::vector<const LayerSlot*> LayerSlots::InDrawingOrder() const {
    std::vector<const LayerSlot*> layers;
    for (const LayerSlot& slot : slots_) {
        if (slot.HasLayer()) {
            layers.push_back(&slot);
        }
    }
    std::ranges::sort(layers, {}, [](const LayerSlot* slot) {
        const SortingOrder order = slot->canvas.Order();
        // The slot number settles ties, so layers of equal depth and precedence keep a fixed
        // order.
        return std::tuple(order.depth, order.precedence, slot->number);
    });
    return layers;
}

}  // namespace vorda
