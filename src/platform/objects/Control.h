#pragma once

#include "platform/objects/ScreenObject.h"

namespace vorda {

/// A screen object that a person operates.
class Control : public ScreenObject {
public:
    Control(Place place, std::string title)
        : ScreenObject(std::move(place)), title_(std::move(title)) {}

    /// The control's accessible name.
    const std::string& Title() const { return title_; }

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { Assign(interactable_, interactable); }

    bool TakesInput() const { return interactable_ && IsReachable(); }

private:
    std::string title_;
    bool interactable_ = true;
};

}  // namespace vorda
