#pragma once

#include "platform/Interface.h"
#include "platform/Overlay.h"
#include "platform/objects/Button.h"

namespace vorda {

/// A piece of behaviour that sits on a screen object. Its per-frame, fixed and overlay steps run
/// while it is switched on and that object is on screen. Handlers are connected in constructors.
class Component : public Interface {
public:
    explicit Component(const ScreenObject& host) : host_(host) {}

    /// Every creation step runs before any start step, and those before the first frame.
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnOverlay(Overlay& /*overlay*/) {}

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsActive() const { return enabled_ && host_.IsOnScreen(); }

private:
    const ScreenObject& host_;
    bool enabled_ = true;
};

/// A component that sits on a button and answers its click.
class ButtonComponent : public Component {
public:
    explicit ButtonComponent(Button& startTap) : Component(startTap) {
        startTap.OnClick([this] { EnableScript(); });
    }

    /// The click handler.
    virtual void EnableScript() = 0;
};

}  // namespace vorda
