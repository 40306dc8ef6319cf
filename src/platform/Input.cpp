/*
 * Queues touch reports as they come and turns them into the current frame's touches in BeginFrame.
 * Held keys change at once, without the queue. The back key's flag is handed over for a single
 * frame.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace vorda {

void Input::ReportTouch(int finger, TouchPhase phase, Vec2 position) {
    reports_.push_back({finger, phase, position, {}});
}

void Input::ReportKey(char letter, bool held) {
    if (held) {
        heldKeys_.insert(letter);
    } else {
        heldKeys_.erase(letter);
    }
}

void Input::BeginFrame() {
    backKeyWentDown_ = std::exchange(backKeyReported_, false);
    // Lifted fingers go before new reports are applied, so that the same finger can begin again in
    // this frame.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.movement = {};
    }
    // Stops at the first report that must wait, even if later ones concern other fingers, which
    // keeps the order.
    while (!reports_.empty() && Apply(reports_.front())) {
        reports_.pop_front();
    }
}

/// False if the report has to wait for the next frame, since it would hide an earlier phase.
bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches_, report.finger, &Touch::finger);
    if (touch == touches_.end()) {
        if (report.phase == TouchPhase::Began) {
            touches_.push_back(report);
        }
        // A report for a finger that is not down is dropped, but counts as applied so that it
        // cannot block the queue.
        return true;
    }
    const bool movesOn = touch->phase == TouchPhase::Moved && report.phase == TouchPhase::Moved;
    if (touch->phase != TouchPhase::Stationary && !movesOn) {
        return false;
    }
    touch->phase = report.phase;
    touch->movement = touch->movement + (report.position - touch->position);
    touch->position = report.position;
    return true;
}

}  // namespace vorda
