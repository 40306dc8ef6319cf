#pragma once

#include "platform/Signal.h"
#include "platform/objects/Control.h"

namespace vorda {

class Button : public Control {
public:
    using Control::Control;

    void OnClick(std::function<void()> handler) { clicked_.Connect(std::move(handler)); }

    /// A person's tap. A button that is hidden, covered or not interactable ignores it.
    void Tap() {
        if (TakesInput()) {
            clicked_.Emit();
        }
    }

private:
    Signal<> clicked_;
};

}  // namespace vorda
