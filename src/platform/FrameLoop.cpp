#include "platform/FrameLoop.h"

#include <algorithm>

namespace vorda {
namespace {

/// A stall, such as a large save, is not made up for with a burst of fixed steps.
constexpr Duration kLongestFrame = std::chrono::milliseconds(330);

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

void FrameLoop::RunFrame(Duration elapsed) {
    AdvanceClock(elapsed);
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
}

void FrameLoop::After(Duration wait, Step step) {
    deferred_.push_back({now_ + wait, std::move(step)});
}

void FrameLoop::AtEndOfFrame(Step step) {
    endOfFrame_.push_back(std::move(step));
}

void FrameLoop::AdvanceClock(Duration elapsed) {
    unscaledFrameTime_ = elapsed;
    frameTime_ = std::chrono::round<Duration>(std::min(elapsed, kLongestFrame) * timeScale_);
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
