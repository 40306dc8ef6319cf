#pragma once

#include <optional>

#include "platform/FrameLoop.h"

namespace vorda {

/// When the next frame is needed. While anything moves, every frame comes on time. Once nothing
/// has happened for a while, the frame thread rests until the first deferred step is due, and
/// looks in now and then for what changes without an event. An event ends a rest at once: that is
/// the window's part.
class FramePace {
public:
    /// Longer than the wait of the preference store, so that a change is on disk before a rest.
    static constexpr Duration kQuietBeforeRest = std::chrono::seconds(1);
    /// The routes that the network dialog watches change without an event.
    static constexpr Duration kLongestRest = std::chrono::milliseconds(500);

    /// The part of a frame's `elapsed` time that the thread rested as this pace said it could.
    Duration Rested(Duration elapsed) const { return std::min(elapsed, rest_); }

    /// After each frame. It was `quiet` if it took no input, changed nothing on screen and no
    /// step asked for the frame rate.
    void Follow(bool quiet, Duration elapsed, Duration frameTime, std::optional<Duration> untilDue);

    /// How long after the last frame the next one is needed, if no event comes first.
    Duration NextFrameIn() const { return rest_ > Duration::zero() ? rest_ : frameTime_; }

private:
    Duration quietFor_{};
    Duration rest_{};
    Duration frameTime_{};
};

}  // namespace vorda
