#pragma once

#include "platform/objects/ScreenObject.h"

namespace vorda {

/// A named switch that takes a part of the screen away while it is on.
class Animator : public ScreenObject {
public:
    /// Named after its parameter, such as "WorkViewOn". It takes away the objects inside it.
    using ScreenObject::ScreenObject;

    bool GetBool() const { return !IsShown(); }
    void SetBool(bool on) { SetShown(!on); }
};

}  // namespace vorda
