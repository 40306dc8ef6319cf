#pragma once

#include "platform/Signal.h"
#include "platform/objects/Control.h"

namespace vorda {

struct SliderRange {
    float lowest = 0;
    float highest = 1;
    bool wholeNumbers = true;
};

/// A value that always lies within its range.
class Slider : public Control {
public:
    Slider(Place place, std::string title, SliderRange range, float start);

    void OnValueChanged(std::function<void(float)> handler) {
        valueChanged_.Connect(std::move(handler));
    }

    const SliderRange& Range() const { return range_; }
    float Value() const { return value_; }

    /// Runs the handlers before it returns, if the value changed.
    void SetValue(float value);
    /// Moves the slider and runs no handler.
    void SetValueSilently(float value);
    /// A person's drag. A slider that is hidden, covered or not interactable ignores it.
    void Slide(float value);

private:
    float Admitted(float value) const;

    SliderRange range_;
    float value_;
    Signal<float> valueChanged_;
};

}  // namespace vorda
