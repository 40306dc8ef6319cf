#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/LayerSlot.h"
#include "platform/Preferences.h"

namespace vorda {

inline constexpr int kSlotCount = 100;

/// The design's slots, numbered from 1, and the rules by which one of them is meant.
class LayerSlots : public Interface {
public:
    LayerSlots(ScreenObject& parent, Preferences& prefs);

    LayerSlot& operator[](int number) { return slots_.at(number - 1); }
    const LayerSlot& operator[](int number) const { return slots_.at(number - 1); }
    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }

    /// The slot that `LayerSetup` names; null if it names none.
    LayerSlot* Selected();
    /// The same, but only if it holds a layer of that kind that is shown as selected. Every control
    /// of a setup view goes through here, so none can change any other layer.
    LayerSlot* Selected(LayerKind kind);

    /// The slots whose selection rectangle is shown, ascending. In ordinary use at most one.
    std::vector<std::reference_wrapper<LayerSlot>> VisiblySelected();

    /// True once the last slot is used. Deleting a layer frees no slot.
    bool AllUsed() const { return slots_.back().IsOccupied(); }
    /// Points `LayerSetup` one past the highest occupied slot.
    void SelectNextFree();

    /// The layers that are in the design, from back to front.
    std::vector<const LayerSlot*> InDrawingOrder() const;

private:
    const ScreenObject& parent_;
    Preferences& prefs_;
    std::vector<LayerSlot> slots_;
    std::vector<std::reference_wrapper<LayerSlot>> visiblySelected_;
    /// The parent's revision when `visiblySelected_` was found.
    std::optional<std::uint64_t> selectedAt_;
};

}  // namespace vorda
