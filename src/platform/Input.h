#pragma once

#include <deque>
#include <set>
#include <span>
#include <vector>

#include "platform/Geometry.h"

namespace vorda {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen, in screen pixels from the lower left corner.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 movement;
};

/// Touches and keys as they stand in the current frame. The window reports events whenever they
/// come; each finger's beginning, moving and end are seen in frames of their own, so even the
/// quickest flick loses none.
class Input {
public:
    void ReportTouch(int finger, TouchPhase phase, Vec2 position);
    void ReportBackKey() { backKeyReported_ = true; }
    /// `letter` in upper case.
    void ReportKey(char letter, bool held);
    void ReleaseKeys() { heldKeys_.clear(); }

    void BeginFrame();

    /// In the order in which the fingers came down. A lifted finger is there for one more frame.
    std::span<const Touch> Touches() const { return touches_; }
    bool BackKeyWentDown() const { return backKeyWentDown_; }
    bool IsKeyHeld(char letter) const { return heldKeys_.contains(letter); }
    /// No finger is down or waiting to be seen, no key is held and the back key did not go down.
    bool IsStill() const {
        return touches_.empty() && reports_.empty() && heldKeys_.empty() && !backKeyWentDown_;
    }

private:
    bool Apply(const Touch& report);

    std::deque<Touch> reports_;
    std::vector<Touch> touches_;
    std::set<char> heldKeys_;
    bool backKeyReported_ = false;
    bool backKeyWentDown_ = false;
};

}  // namespace vorda
