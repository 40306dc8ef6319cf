/*
 * Times the countdown from a moment saved as text in the preference store. Start writes it and
 * sets RatingGo; each Step compares it with the wall clock and updates the label, and the last one
 * sets Rating and clears RatingGo.
 */
#include "shell/links/RatingCountdown.h"

#include <algorithm>

#include "core/Keys.h"

namespace vorda {
namespace {

/// `msToWait`: the length of the countdown.
constexpr std::uint64_t kMsToWait = 10'000;
constexpr std::uint64_t kTicksPerMs = Ticks(std::chrono::milliseconds(1)).count();

std::string TwoDigits(std::uint64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

/// As "0:00:07", to the nearest second.
std::string ClockText(std::uint64_t milliseconds) {
    // Adding 500 before the division rounds: 7499 ms gives 7 seconds, 7500 ms gives 8.
    const std::uint64_t seconds = (milliseconds + 500) / 1000;
    return std::to_string(seconds / 3600) + ':' + TwoDigits(seconds / 60 % 60) + ':' +
           TwoDigits(seconds % 60);
}

}  // namespace

void RatingCountdown::Start() {
    prefs_.Set(key::RatingGo, 1);
    prefs_.Set(key::RatingOpen, std::to_string(TicksSinceYearOne()));
}

bool RatingCountdown::IsRunning() const {
    return prefs_.Get(key::RatingGo) == 1;
}

bool RatingCountdown::Step() {
    if (!IsRunning()) {
        return false;
    }
    const auto lastOpen = ParseWholeNumber<std::uint64_t>(prefs_.Get(key::RatingOpen));
    // Without a readable start time nothing can be measured, so the countdown stops and Rating
    // stays as it was.
    if (!lastOpen) {
        prefs_.Set(key::RatingGo, 0);
        return false;
    }
    // Unsigned: a clock set back to before the tap gives a huge time, and so ends the countdown.
    const std::uint64_t msPassed = (TicksSinceYearOne() - *lastOpen) / kTicksPerMs;
    // The cap keeps the unsigned subtraction from wrapping: 12000 ms passed gives 0 left.
    timer_.SetText(ClockText(kMsToWait - std::min(msPassed, kMsToWait)));
    if (msPassed <= kMsToWait) {
        return false;
    }
    prefs_.Set(key::Rating, 1);
    prefs_.Set(key::RatingGo, 0);
    return true;
}

std::uint64_t RatingCountdown::TicksSinceYearOne() const {
    constexpr std::chrono::local_days kYearOne(std::chrono::year(1) / 1 / 1);
    return static_cast<std::uint64_t>((wallClock_.Now() - kYearOne).count());
}

}  // namespace vorda
