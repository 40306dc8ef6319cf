#include "platform/FrameLoop.h"

#include <algorithm>

namespace vorda {
namespace {

/// A stall, such as a large save, is not made up for with a burst of fixed steps.
constexpr Duration kLongestFrame = std::chrono::milliseconds(330);
/// What a frame defers for longer than this is a wait of its own, and always kept on time.
constexpr Duration kLongestFollowUp = std::chrono::milliseconds(20);

template <class... Parameters>
void StepActive(const std::vector<Component*>& components, void (Component::*step)(Parameters...),
                Parameters... arguments) {
    for (Component* component : components) {
        if (component->IsActive()) {
            (component->*step)(arguments...);
        }
    }
}

}  // namespace

void FrameLoop::Start() {
    for (const auto& component : components_) {
        component->OnCreate();
    }
    for (const auto& component : components_) {
        component->OnStart();
    }
}

void FrameLoop::RunFrame(Duration elapsed, Duration rested) {
    ++frames_;
    inFrame_ = true;
    keepsFrameRate_ = false;
    AdvanceClock(elapsed, rested);
    if (rested > Duration::zero() && nextFixedStep_ + kFixedStep <= now_) {
        // The fixed steps only look at what stands, so one stands for all that a rest missed.
        nextFixedStep_ += (now_ - nextFixedStep_) / kFixedStep * kFixedStep;
    }
    for (; nextFixedStep_ <= now_; nextFixedStep_ += kFixedStep) {
        StepActive(fixedStepped_, &Component::OnFixedStep);
    }
    StepActive(frameStepped_, &Component::OnFrame);
    RunDeferredSteps();
    overlay_.clear();
    StepActive<Overlay&>(overlayStepped_, &Component::OnOverlay, overlay_);
    for (const Step& step : std::exchange(endOfFrame_, {})) {
        step();
    }
    inFrame_ = false;
}

void FrameLoop::After(Duration wait, Step step) {
    const bool byFrame = inFrame_ && wait <= kLongestFollowUp;
    deferred_.push_back(
        {now_ + wait, std::move(step), byFrame ? std::optional(frames_) : std::nullopt});
}

void FrameLoop::MarkFollowUps() {
    for (Deferred& deferred : deferred_) {
        deferred.followUp = deferred.followUp || deferred.frame == frames_;
    }
}

std::optional<Duration> FrameLoop::UntilDue() const {
    std::optional<Duration> due;
    for (const Deferred& deferred : deferred_) {
        if (!deferred.followUp) {
            due = std::min(due.value_or(deferred.due), deferred.due);
        }
    }
    if (!due || timeScale_ <= 0) {
        return std::nullopt;
    }
    return std::chrono::ceil<Duration>(std::max(*due - now_, Duration::zero()) / timeScale_);
}

void FrameLoop::AtEndOfFrame(Step step) {
    endOfFrame_.push_back(std::move(step));
}

void FrameLoop::AdvanceClock(Duration elapsed, Duration rested) {
    unscaledFrameTime_ = elapsed;
    const Duration counted = std::min(elapsed - rested, kLongestFrame) + rested;
    frameTime_ = std::chrono::round<Duration>(counted * timeScale_);
    now_ += frameTime_;
}

void FrameLoop::RunDeferredSteps() {
    // A step may defer further steps, so the list is taken out before any runs.
    for (Deferred& deferred : std::exchange(deferred_, {})) {
        if (deferred.due <= now_) {
            deferred.step();
        } else {
            deferred_.push_back(std::move(deferred));
        }
    }
}

}  // namespace vorda
