#include "qt/FrameClock.h"

#include <QCoreApplication>

namespace vorda {
namespace {

std::chrono::milliseconds WholeMilliseconds(Duration time) {
    // Never early: a frame that comes before its deferred step is due would only run again.
    return std::chrono::ceil<std::chrono::milliseconds>(time);
}

}  // namespace

FrameClock::FrameClock(Editor& editor, RunFrame runFrame)
    : editor_(editor), runFrame_(std::move(runFrame)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameClock::Tick);
}

void FrameClock::Start() {
    QCoreApplication::instance()->installEventFilter(this);
    sinceLastFrame_.start();
    timer_.start(FrameInterval());
}

bool FrameClock::eventFilter(QObject* watched, QEvent* /*event*/) {
    if (resting_ && watched != &timer_) {
        resting_ = false;
        // At most one frame a frame's time, so an event that a frame itself causes cannot drive
        // the frames faster than they run while awake. Never a timer of no time, which would run
        // ahead of the events and timers already due and join the frame to whatever the event
        // set going.
        const auto sinceLast = std::chrono::milliseconds(sinceLastFrame_.elapsed());
        timer_.start(std::max(FrameInterval() - sinceLast, std::chrono::milliseconds(1)));
    }
    return false;
}

void FrameClock::Tick() {
    resting_ = false;
    const std::chrono::nanoseconds elapsed(sinceLastFrame_.nsecsElapsed());
    sinceLastFrame_.start();
    runFrame_(std::chrono::round<Duration>(elapsed));
    ++framesRun_;
    Plan();
}

void FrameClock::Plan() {
    const std::chrono::milliseconds wait = WholeMilliseconds(editor_.NextFrameIn());
    resting_ = wait > FrameInterval();
    // A running timer keeps its beat, which a restart after every frame would lose.
    if (timer_.interval() != wait.count()) {
        timer_.start(wait);
    }
}

std::chrono::milliseconds FrameClock::FrameInterval() const {
    return WholeMilliseconds(editor_.GetStage().loop.TargetFrameTime());
}

}  // namespace vorda
