/*
 * Adds up unbroken quiet time and allows a rest only once it is long enough; a frame that is not
 * quiet clears both.
 */
#include "platform/FramePace.h"

namespace vorda {

void FramePace::Follow(bool quiet, Duration elapsed, Duration frameTime,
                       std::optional<Duration> untilDue) {
    frameTime_ = frameTime;
    quietFor_ = quiet ? quietFor_ + elapsed : Duration::zero();
    rest_ = quietFor_ >= kQuietBeforeRest ? std::min(untilDue.value_or(kLongestRest), kLongestRest)
                                          : Duration::zero();
}

}  // namespace vorda
