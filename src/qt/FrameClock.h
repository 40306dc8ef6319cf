#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QTimer>

#include "app/Editor.h"

namespace vorda {

/// Runs the editor's frames in real time. While anything moves they come at the frame rate; at
/// rest only when the editor needs one, and any event that reaches the frame thread brings the
/// next at the frame rate, since the editor cannot know what an event changed outside a frame.
class FrameClock : public QObject {
public:
    using RunFrame = std::function<void(Duration elapsed)>;

    FrameClock(Editor& editor, RunFrame runFrame);

    void Start();
    /// Whether the next frame waits for longer than a frame, unless an event comes.
    bool IsResting() const { return resting_; }
    std::chrono::milliseconds UntilNextFrame() const { return timer_.remainingTimeAsDuration(); }
    int FramesRun() const { return framesRun_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void Plan();
    std::chrono::milliseconds FrameInterval() const;

    Editor& editor_;
    RunFrame runFrame_;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
    bool resting_ = false;
    int framesRun_ = 0;
};

}  // namespace vorda
