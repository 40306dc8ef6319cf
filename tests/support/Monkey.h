#pragma once

#include <deque>
#include <functional>
#include <random>

#include "app/Editor.h"
#include "support/FakeServices.h"

namespace vorda {

/// Abuses an editor with a seeded random run of taps, slides, typing, gestures and pauses. It
/// throws, naming its last actions, if a layer changes that is neither selected nor new, or if
/// the visible controls do not lead back to the workspace.
class Monkey {
public:
    struct Hooks {
        /// Runs one frame.
        std::function<void()> runFrame;
        /// Plays the world outside the editor, such as a gallery that has been asked for a
        /// picture. It is given a random number.
        std::function<void(unsigned)> playOutside;
    };

    Monkey(Editor& editor, Hooks hooks, unsigned seed)
        : editor_(editor), stage_(editor.GetStage()), hooks_(std::move(hooks)), random_(seed) {}

    void Run(int actions);

    /// How many actions to run: VORDA_ABUSE_ACTIONS if that is set, else `usually`.
    static int Actions(int usually);

private:
    int Below(std::size_t count) { return static_cast<int>(random_() % count); }
    float Between(float lowest, float highest);
    void Note(std::string action);
    [[noreturn]] void Fail(const std::string& what) const;

    void Act();
    void Operate(Control& control);
    void OperateAnyControl();
    void Gesture(int fingers);
    void Pause();
    void Guarded(const std::function<void()>& action);
    void RunFrames(int count);
    void ReturnToWorkspace();

    Editor& editor_;
    Stage& stage_;
    Hooks hooks_;
    std::mt19937 random_;
    std::deque<std::string> lastActions_;
};

/// Lets the fakes answer an open pick or load, and work or fail from now on, as `luck` has it.
void PlayOutside(FakeServices& fakes, unsigned luck);

}  // namespace vorda
