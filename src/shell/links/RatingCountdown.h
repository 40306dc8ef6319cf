#pragma once

#include "platform/Preferences.h"
#include "platform/objects/Label.h"
#include "platform/services/WallClock.h"

namespace vorda {

/// The ten seconds from a rate tap until the rating counts as done. They pass on the wall clock
/// and their state is in the preference store, so they go on between runs.
class RatingCountdown {
public:
    RatingCountdown(Preferences& prefs, WallClock& wallClock, Label& timer)
        : prefs_(prefs), wallClock_(wallClock), timer_(timer) {}

    /// From the full time, even if it is running.
    void Start();
    /// Shows the time left while it runs. True only in the frame in which it runs out.
    bool Step();
    bool IsRunning() const;

private:
    std::uint64_t TicksSinceYearOne() const;

    Preferences& prefs_;
    WallClock& wallClock_;
    Label& timer_;
};

}  // namespace vorda
