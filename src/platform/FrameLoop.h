#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Component.h"

namespace vorda {

using Duration = std::chrono::microseconds;

inline float Seconds(Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

/// Owns the components and steps them, on one thread and in the order in which they were added.
/// It has no clock of its own: whoever runs a frame says how much time has passed.
class FrameLoop : public Interface {
public:
    using Step = std::function<void()>;

    static constexpr Duration kFixedStep = std::chrono::milliseconds(20);

    /// Makes a component. Only before `Start`.
    template <class Made, class... Arguments>
    Made& Add(Arguments&&... arguments) {
        auto owned = std::make_unique<Made>(std::forward<Arguments>(arguments)...);
        Made& made = *owned;
        components_.push_back(std::move(owned));
        ListIfOverridden(&Made::OnFixedStep, made, fixedStepped_);
        ListIfOverridden(&Made::OnFrame, made, frameStepped_);
        ListIfOverridden(&Made::OnOverlay, made, overlayStepped_);
        return made;
    }

    /// Runs the creation steps, then the start steps.
    void Start();

    /// Runs the fixed, per-frame, deferred, overlay and end-of-frame steps, in that order.
    void RunFrame(Duration elapsed);

    /// Runs `step` in the first frame whose clock is `wait` past the present. Deferred steps are
    /// never merged or cancelled.
    void After(Duration wait, Step step);
    void AtEndOfFrame(Step step);

    /// At 0 the frame clock stands still, and with it the fixed and the deferred steps.
    void SetTimeScale(float scale) { timeScale_ = scale; }

    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    Duration TargetFrameTime() const {
        return Duration(std::chrono::seconds(1)) / targetFrameRate_;
    }

    /// The length of this frame on the frame clock.
    Duration FrameTime() const { return frameTime_; }
    Duration UnscaledFrameTime() const { return unscaledFrameTime_; }

    const Overlay& DrawnOverlay() const { return overlay_; }

private:
    struct Deferred {
        Duration due;
        Step step;
    };

    /// Most of the thousands of components only answer clicks; a frame never visits those.
    template <class Owner, class... Parameters>
    static void ListIfOverridden(void (Owner::* /*step*/)(Parameters...), Component& component,
                                 std::vector<Component*>& list) {
        if (!std::is_same_v<Owner, Component>) {
            list.push_back(&component);
        }
    }

    void AdvanceClock(Duration elapsed);
    void RunDeferredSteps();

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> fixedStepped_;
    std::vector<Component*> frameStepped_;
    std::vector<Component*> overlayStepped_;
    std::vector<Deferred> deferred_;
    std::vector<Step> endOfFrame_;
    Overlay overlay_;
    Duration now_{};
    Duration nextFixedStep_{};
    Duration frameTime_{};
    Duration unscaledFrameTime_{};
    float timeScale_ = 1;
    int targetFrameRate_ = 60;
};

}  // namespace vorda
