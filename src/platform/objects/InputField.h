#pragma once

#include "platform/Signal.h"
#include "platform/objects/Control.h"

namespace vorda {

class InputField : public Control {
public:
    InputField(Place place, std::string title, std::string text = {})
        : Control(std::move(place), std::move(title)), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { Assign(text_, text); }

    /// The handlers run at each edit by a person, and not when code sets the text.
    void OnTyped(std::function<void()> handler) { typed_.Connect(std::move(handler)); }

    /// A person's edit, which leaves the field holding `text`.
    void Type(const std::string& text) {
        if (TakesInput()) {
            SetText(text);
            typed_.Emit();
        }
    }

    /// Asks the window to give the field the keyboard, with its whole text selected.
    void Activate() { Assign(activations_, activations_ + 1); }
    int Activations() const { return activations_; }

private:
    std::string text_;
    Signal<> typed_;
    int activations_ = 0;
};

}  // namespace vorda
