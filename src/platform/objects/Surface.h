#pragma once

#include <compare>

#include "platform/objects/ScreenObject.h"

namespace vorda {

/// A surface with a greater order is drawn over one with a lesser.
struct SortingOrder {
    int depth = 0;
    /// Decides between surfaces of one depth.
    int precedence = 0;

    friend auto operator<=>(SortingOrder, SortingOrder) = default;
};

class Surface : public ScreenObject {
public:
    Surface(Place place, int depth) : ScreenObject(std::move(place)), order_{depth} {}

    SortingOrder Order() const { return order_; }
    void SetOrder(SortingOrder order) { Assign(order_, order); }

private:
    SortingOrder order_;
};

}  // namespace vorda
