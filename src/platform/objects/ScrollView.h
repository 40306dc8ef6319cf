#pragma once

#include "platform/objects/ScreenObject.h"

namespace vorda {

/// A view that scrolls sideways.
class ScrollView : public ScreenObject {
public:
    using ScreenObject::ScreenObject;

    /// 0 at the left end, 1 at the right end.
    float Position() const { return position_; }
    void SetPosition(float position) { Assign(position_, position); }

private:
    float position_ = 0;
};

}  // namespace vorda
