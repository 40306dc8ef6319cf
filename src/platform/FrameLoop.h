#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    /// `rested`, the part of `elapsed` that the frame thread slept on purpose, counts in full on
    /// the frame clock, so that a deferred step is on time after any rest, and it brings no burst
    /// of fixed steps.
    void RunFrame(Duration elapsed, Duration rested = {});

    /// Runs `step` in the first frame whose clock is `wait` past the present. Deferred steps are
    /// never merged or cancelled.
    void After(Duration wait, Step step);
    void AtEndOfFrame(Step step);

    /// Says that the frame which just ran changed nothing. The steps it deferred by a moment only
    /// look again at what it found, which nothing but an event or a step that is waited for can
    /// change; so they may wait for the next frame, whenever that comes.
    void MarkFollowUps();
    /// The real time until the first deferred step that is not a follow-up is due, if any is and
    /// the clock runs.
    std::optional<Duration> UntilDue() const;

    /// A step that watches a clock of its own asks for the next frame on time, so that the
    /// frames do not rest while it runs. For the present frame only.
    void KeepFrameRate() { keepsFrameRate_ = true; }
    bool KeepsFrameRate() const { return keepsFrameRate_; }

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
        /// The frame that deferred it by a moment, if one did.
        std::optional<std::uint64_t> frame;
        bool followUp = false;
    };

    /// Most of the thousands of components only answer clicks; a frame never visits those.
    template <class Owner, class... Parameters>
    static void ListIfOverridden(void (Owner::* /*step*/)(Parameters...), Component& component,
                                 std::vector<Component*>& list) {
        if (!std::is_same_v<Owner, Component>) {
            list.push_back(&component);
        }
    }

    void AdvanceClock(Duration elapsed, Duration rested);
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
    std::uint64_t frames_ = 0;
    bool inFrame_ = false;
    bool keepsFrameRate_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace vorda
