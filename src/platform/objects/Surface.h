#pragma once

#include "platform/objects/ScreenObject.h"

namespace vorda {

/// A surface of greater depth is drawn over one of lesser depth.
struct SortingOrder {
    int depth = 0;
    /// Of two surfaces of one depth, the one with the greater precedence is in front.
    int precedence = 0;

    friend bool operator==(SortingOrder, SortingOrder) = default;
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
