/*
 * Passes each new value through `Admitted` before it is compared and stored, so handlers get the
 * stored value, and one that comes out the same runs none.
 */
#include "platform/objects/Slider.h"

#include <algorithm>
#include <cmath>

namespace vorda {

Slider::Slider(Place place, std::string title, SliderRange range, float start)
    : Control(std::move(place), std::move(title)), range_(range), value_(Admitted(start)) {}

void Slider::SetValue(float value) {
    if (Assign(value_, Admitted(value))) {
        valueChanged_.Emit(value_);
    }
}

void Slider::SetValueSilently(float value) {
    Assign(value_, Admitted(value));
}

void Slider::Slide(float value) {
    if (TakesInput()) {
        SetValue(value);
    }
}

float Slider::Admitted(float value) const {
    const float clamped = std::clamp(value, range_.lowest, range_.highest);
    // With whole numbers from 0 to 10, 12.7 is clamped to 10 and 3.5 rounds to 4.
    return range_.wholeNumbers ? std::round(clamped) : clamped;
}

}  // namespace vorda
